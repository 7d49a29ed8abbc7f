#include "Recording.h"

#include "common/Outing.h"
#include "engine/scene/Director.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "support/Sandbox.h"

#include <cstdio>
#include <map>

namespace {

/// A second to each genuine packet.
constexpr uint8_t kPace = 2;
/// Of the many packets of one kind, so many become seeds.
constexpr int kSeedsOfAKind = 3;
constexpr size_t kExtremePayloadSize = 120;
constexpr uint8_t kExtremeBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
/// The last move and the game-over notice are among them.
constexpr size_t kClosingPackets = 8;

template <class AnswerId, class Session>
std::vector<AnswerId> answersKnownTo(const Session& session)
{
    std::vector<AnswerId> answers;
    // The ids are tried in ascending order, so an answer's place in the list is the same at each
    // start with the same handlers. The counter is an int because a uint16_t would wrap to 0 after
    // UINT16_MAX and the loop would not end.
    for (int id = 0; id <= UINT16_MAX; ++id)
        if (session.Knows(static_cast<AnswerId>(id)))
            answers.push_back(static_cast<AnswerId>(id));
    return answers;
}

/// Takes the place of the game's frame hook: notes each packet, and hands it on.
class Recorder {
public:
    explicit Recorder(Recording& recording) : m_recording(recording)
    {
        // The hook captures nothing and finds its recorder through this pointer, so the recorder
        // must live as long as frames call the hook.
        m_listener = this;
        Director::shared().setFrameHook([] { m_listener->beginFrame(); });
    }

    /// Plays a leg of the outing, and gives the packets that it brought.
    Script play(bool (Outing::*leg)())
    {
        // An index and not an iterator, since `traffic` grows during the leg and may move its
        // elements.
        const auto start = std::ssize(m_recording.traffic);
        if (!(m_outing.*leg)()) {
            std::fprintf(stderr, "the outing went astray after %td packets\n", start);
            std::abort();
        }
        return {m_recording.traffic.begin() + start, m_recording.traffic.end()};
    }

private:
    void beginFrame()
    {
        if (GmNetworkManager* network = GmNetworkManager::m_pInst) {
            relay(network->GetLoginSelect(), Step::Kind::LoginAnswer, m_recording.loginAnswers);
            relay(network->GetGameSelect(), Step::Kind::GameAnswer, m_recording.gameAnswers);
        }
        // Comes after the packets, so that the model's update already sees what this frame's
        // answers changed.
        GmClientModel::m_pInst->Update();
    }

    template <class Session, class AnswerId>
    void relay(Session& session, Step::Kind kind, std::vector<AnswerId>& known)
    {
        // The list is filled before the first packet is read, because a packet's `choice` is its
        // answer's place in it.
        if (known.empty())
            known = answersKnownTo<AnswerId>(session);
        // The connection is tested again before each read, since dispatching a packet may have
        // ended it.
        while (session.IsConnected() && session.ReadPacket(m_packet)) {
            const auto answer = static_cast<AnswerId>(m_packet.m_protocol);
            const auto choice = static_cast<uint8_t>(std::ranges::find(known, answer) - known.begin());
            const std::span bytes = m_packet.GetBytes();
            m_recording.traffic.push_back({kind, kPace, choice, Bytes(bytes.begin(), bytes.end())});
            OxMemStream payload(bytes);
            session.Dispatch(answer, payload);
        }
    }

    static inline Recorder* m_listener = nullptr;

    Recording& m_recording;
    // The order of these members matters: the driver takes the folder's path and the outing takes
    // the driver, so they are built in this order and destroyed in reverse.
    TemporaryFolder m_data;
    Driver m_game{{.dataFolder = m_data.path(), .loginHost = privateLoopbackHost(), .standin = true}};
    Outing m_outing{m_game};
    OxPacket m_packet;
};

// Gives every choice five seeds of one step, so 10 answers make 50. The byte fills the payload and
// serves as the pace too: 0x7F is 127, and 127 % 4 = 3 picks the three-second frame.
void addExtremes(std::vector<Script>& seeds, Step::Kind kind, size_t choices)
{
    for (size_t choice = 0; choice < choices; ++choice)
        for (const uint8_t byte : kExtremeBytes)
            seeds.push_back({{kind, byte, static_cast<uint8_t>(choice), Bytes(kExtremePayloadSize, byte)}});
}

} // namespace

Recording Recording::make()
{
    Recording recording;
    std::vector<Stage>& stages = recording.stages;
    Recorder recorder(recording);

    // The empty script leaves the game at the loading screen, before any answer.
    stages.push_back({"sign-in", true, {}});
    stages.push_back({"first nickname", true, recorder.play(&Outing::signIn)});
    stages.push_back({"tutorial", false, recorder.play(&Outing::startTutorial)});
    // This stage goes in ahead of each later one, whose script lacks the answers that led to the
    // lobby. It therefore fills four of the eleven places.
    const Stage lobby = {"lobby", false, recorder.play(&Outing::enterLobby)};
    // Browsing makes no stage, but its packets enter the traffic and so the samples.
    recorder.play(&Outing::browse);

    Script match = recorder.play(&Outing::startMatch);
    stages.insert(stages.end(), {lobby, {"match", false, match}});
    const Script rest = recorder.play(&Outing::finishMatch);
    // The result's script is the start of the match and then its closing packets, without the
    // moves between. `rest` must hold at least `kClosingPackets` packets.
    match.insert(match.end(), rest.end() - kClosingPackets, rest.end());
    stages.insert(stages.end(), {lobby, {"result", false, match}});

    recorder.play(&Outing::leaveMatch);
    stages.insert(stages.end(), {lobby, {"watching", false, recorder.play(&Outing::watchMatch)}});
    recorder.play(&Outing::leaveWatchedMatch);
    stages.insert(stages.end(), {lobby, {"replay", false, recorder.play(&Outing::watchReplay)}});
    return recording;
}

Script Recording::samples() const
{
    Script samples;
    std::map<std::pair<Step::Kind, uint8_t>, int> taken;
    for (const Step& step : traffic)
        if (++taken[{step.kind, step.choice}] <= kSeedsOfAKind)
            samples.push_back(step);
    return samples;
}

std::vector<Script> Recording::seeds() const
{
    std::vector<Script> seeds;
    for (const Step& step : samples())
        seeds.push_back({step});
    addExtremes(seeds, Step::Kind::GameAnswer, gameAnswers.size());
    addExtremes(seeds, Step::Kind::LoginAnswer, loginAnswers.size());
    const Bytes frame = ScriptedPeer::frame(1, static_cast<uint16_t>(Answer::ReqGameKeepAlive), hex("01020304"));
    seeds.push_back({{.kind = Step::Kind::RawBytes, .payload = frame}});
    // Stays in the clear here, since `Siege::take` enciphers this kind on its way in.
    seeds.push_back({{.kind = Step::Kind::ClearFrame, .payload = hex("0D000000 01000000 0E000000 01")}});
    return seeds;
}
