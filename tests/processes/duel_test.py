"""Three games and one server, each a process of its own, played by taps alone.

    duel_test.py <tamberly-standin> <tamberly-drive>
"""
import concurrent.futures
import itertools
import pathlib
import sys
import tempfile
import unittest

from programs import BOX, WORDS, Game, Servers, private_loopback_host

STANDIN, DRIVE = sys.argv[1:3]

LOBBY, MATCH = 1, 2
SIDE = 8
FRIENDS = "friend_select/"
FIRST_FRIEND = FRIENDS + "rankers/#0/"
SEARCH = "eJson_InviteF/"
CARD = "eJson_UserRecord/"
DUEL_WAIT = "eJson_SearchUser"
RESULT = "eJson_GameSet/"
REPLAYS = "eJson_ReplayList/"
ROOMS = "eJson_WatchingList/game_list"


def first_move(board, colour):
    """The row and column, from 1, of a legal move; None when there is none."""
    def encloses(row, column, down, right):
        ray = ((row + down * far, column + right * far) for far in range(1, SIDE))
        line = "".join(board[r * SIDE + c] for r, c in ray if 0 <= r < SIDE and 0 <= c < SIDE)
        rest = line.lstrip("1" if colour == "0" else "0")
        return rest != line and rest.startswith(colour)

    for row, column in itertools.product(range(SIDE), repeat=2):
        directions = itertools.product((-1, 0, 1), repeat=2)
        if board[row * SIDE + column] == "." and any(encloses(row, column, *each) for each in directions):
            return row + 1, column + 1
    return None


def together(*tasks):
    with concurrent.futures.ThreadPoolExecutor(len(tasks)) as threads:
        return [future.result() for future in list(map(threads.submit, tasks))]


class Player(Game):
    def __init__(self, folder, host, nickname):
        super().__init__(DRIVE, folder / nickname, host)
        self.nickname = nickname

    def scene(self):
        return self.do("state")["scene"]

    def board(self):
        return self.do("state")["board"]

    def wait_for_scene(self, scene):
        self.wait(lambda: self.scene() == scene, f"scene {scene}")

    def join(self):
        """From the first start to the panel of friends."""
        self.wait_for("eJson_Terms", hurry=True)
        for control in ("terms_check", "eJson_Terms/ok", "manager_selection01", "nickname_textfield"):
            self.tap(control)
        self.do(f"type {self.nickname}")
        self.tap("nickname_popup/ok")
        self.wait_for_scene(MATCH)
        self.play_tutorial()
        self.wait(self.follow_tour, "the tour's end", hurry=True)
        self.reach("all_select/friend", FRIENDS + "rankers")

    def play_tutorial(self):
        """Any tap moves the manager's talk on, so each lesson's solution is tapped until the next thing shows."""
        for solution, sequel in (("4 3", "tu01"), ("5 5", "tu02"), ("3 4", "eJson_Main")):
            def solved():
                self.do(f"cell {solution}")
                return self.shows(sequel)
            self.wait(solved, sequel, hurry=True)

    def follow_tour(self):
        """The notice page is the last thing to open."""
        if self.shows("eJson_Tutorial/3") or self.shows("eJson_Tutorial/10"):
            self.do("drag 510 600 210 600 0.1")
        elif self.shows("eJson_Tutorial/7"):
            self.do("drag 210 600 510 600 0.1")
        elif self.shows("eJson_Tutorial/5"):
            self.touch("eJson_Badgebuy/lvup")
        elif self.shows("eJson_Tutorial"):
            self.do("tap 360 600")
        else:
            self.dismiss_box()
        self.do("step 0.5")
        return self.touch("eJson_WebPopup/close")

    def dismiss_box(self):
        return self.touch(BOX + "ok") or self.touch(BOX + "no")

    def reach(self, button, goal):
        """Taps the button until the goal shows, past whatever the lobby has to offer or celebrate."""
        def arrived():
            if self.dismiss_box():
                return False
            if not self.shows(goal):
                self.touch(button)
            return self.shows(goal) and not self.shows(BOX)
        self.wait(arrived, goal, hurry=True)

    def challenge_friend(self, friend):
        self.tap(FIRST_FRIEND + "nic")
        self.tap(CARD + "fight")
        self.answer(WORDS["AskFriendDuel"] % (friend.nickname, 2), "yes")

    def enter_match_of(self, player):
        self.tap("eJson_Main/start")
        self.tap("start_s")
        self.wait_for(ROOMS + "/#0")
        rows = itertools.takewhile(self.shows, (f"{ROOMS}/#{index}/player" for index in itertools.count()))
        self.tap(next(row for row in rows if player.nickname in self.text(row).split(" VS ")))
        self.tap(BOX + "yes")
        self.wait_for_scene(MATCH)

    def follow_match(self, playing):
        """Gives the board after the last move, before the final count sorts its stones."""
        board = None

        def over():
            nonlocal board
            board = self.board()
            moves = [move for colour in "01" if board and (move := first_move(board, colour))]
            if playing:
                for move in moves:  # One of either colour, since the board ignores what is not allowed.
                    self.do("cell %d %d" % move)
            return bool(board and board.strip(".")) and not moves
        self.wait(over, "the last move", hurry=True)
        return board

    def play(self):
        board = self.follow_match(playing=True)
        self.wait_for(RESULT + "replay_save", hurry=True)
        return board

    def watch(self):
        board = self.follow_match(playing=False)
        self.wait(lambda: self.scene() == LOBBY, "the lobby", hurry=True)
        return board

    def save_replay(self):
        self.do("step 1")
        self.tap(RESULT + "replay_save")
        self.do("type Our duel")
        self.tap(RESULT + "save_panel/ok")
        self.answer(WORDS["ReplaySaved"], "ok")

    def leave_result(self):
        """A winner takes a gift on the way."""
        def left():
            any(map(self.touch, ("eJson_GetGiftPop/ok", "eJson_Chice/a_box", RESULT + "ok")))
            return self.scene() == LOBBY
        self.wait(left, "the lobby", hurry=True)


class Duel(unittest.TestCase):
    def setUp(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        host = private_loopback_host()
        self.addCleanup(Servers(STANDIN, folder / "servers", host).stop)
        self.players = [Player(folder, host, nickname) for nickname in ("Ann", "Boris", "Cleo")]
        for player in self.players:
            self.addCleanup(player.stop)
        self.ann, self.boris, self.cleo = self.players

    def test_friends_duel_while_a_third_watches(self):
        together(*(player.join for player in self.players))
        self.become_friends()
        self.send_heart()
        self.decline_duel()
        self.let_the_question_run_out()
        self.let_the_challenger_give_up()
        self.replay(self.duel())
        for player in self.players:
            self.assertEqual(player.do("problems")["problems"], [], player.nickname)

    def become_friends(self):
        self.ann.tap(FRIENDS + "user_data/invite")
        self.ann.tap(SEARCH + "touch_nick")
        self.ann.do("type Boris")
        self.ann.tap(SEARCH + "search")
        self.ann.wait(lambda: not self.ann.shows(SEARCH + "list/#1"), "the search's result")
        self.assertEqual(self.ann.text(SEARCH + "list/#0/nick"), "Boris")
        self.ann.tap(SEARCH + "list/#0/invite")
        # A request has no answer to wait for, but that of the next search proves that it has arrived.
        self.ann.tap(SEARCH + "search")
        self.ann.wait_for(SEARCH + "list/#0")
        self.ann.tap(SEARCH + "close")

        request = SEARCH + "list/#1/"  # After the one that every new player has.
        self.boris.tap(FRIENDS + "user_data/invite")
        self.boris.wait_for_text(request + "nick", "Ann")
        self.boris.tap(request + "ok")
        self.boris.wait_for_text(FIRST_FRIEND + "nic", "Ann")
        self.boris.tap(SEARCH + "close")
        self.ann.wait_for_text(FIRST_FRIEND + "nic", "Boris")

    def send_heart(self):
        mails = int(self.boris.text("eJson_Rank/mail/count"))
        self.ann.tap(FIRST_FRIEND + "heart_invite")
        self.ann.answer(WORDS["AskSendHeart"] % "Boris", "yes")
        self.ann.wait_for(FIRST_FRIEND + "time")
        self.boris.wait_for_text("eJson_Rank/mail/count", str(mails + 1))

    def challenge(self):
        self.ann.challenge_friend(self.boris)
        self.ann.wait_for(DUEL_WAIT)

    def await_question(self):
        self.boris.wait_for_text(BOX + "f_content", WORDS["AskAcceptDuel"].split("\n")[0] % "Ann")

    def assert_no_duel(self):
        for player in (self.ann, self.boris):
            self.assertEqual(player.scene(), LOBBY)
            self.assertFalse(player.shows(DUEL_WAIT) or player.shows(BOX), player.nickname)

    def decline_duel(self):
        self.challenge()
        self.await_question()
        self.boris.tap(BOX + "no")
        self.ann.answer(WORDS["DuelDeclined"], "ok")
        self.assert_no_duel()

    def let_the_question_run_out(self):
        self.challenge()
        self.await_question()
        self.boris.wait(lambda: not self.boris.shows(BOX), "the countdown's end", hurry=True)
        self.ann.answer(WORDS["DuelDeclined"], "ok")
        self.assert_no_duel()

    def let_the_challenger_give_up(self):
        """Boris's game stands still meanwhile, as a phone's does in the background."""
        self.challenge()
        self.await_question()
        self.ann.answer(WORDS["DuelUnanswered"], "ok", hurry=True)
        self.boris.answer(WORDS["DuelExpired"], "ok")
        self.assert_no_duel()

    def duel(self):
        """Gives the final board."""
        self.challenge()
        self.await_question()
        self.boris.tap(BOX + "yes")
        together(lambda: self.ann.wait_for_scene(MATCH), lambda: self.boris.wait_for_scene(MATCH))
        self.cleo.enter_match_of(self.ann)

        final, *others = together(self.ann.play, self.boris.play, self.cleo.watch)
        self.assertEqual(others, [final, final])
        self.ann.save_replay()
        together(self.ann.leave_result, self.boris.leave_result)
        return final

    def replay(self, final):
        self.ann.reach("eJson_Main/replay", REPLAYS + "user")
        self.ann.tap(REPLAYS + "user")
        self.ann.wait(lambda: "Our duel" in (self.ann.text(REPLAYS + "game_list/#0/day") or ""), "the saved replay")
        self.ann.tap(REPLAYS + "game_list/#0")
        self.ann.answer(WORDS["AskWatchMyReplay"], "yes")
        self.ann.wait_for_scene(MATCH)
        self.ann.tap("play_time/fast")
        self.assertEqual(self.ann.watch(), final)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
