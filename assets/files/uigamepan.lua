-- The board of the match screen, and the layer of effects that lies exactly over it.

local BOARD = 720
local CELL = 90

-- A square picture with its centre at (at, at).
local function picture(name, file, size, at, visible)
    return {
        Type = "PictureBox", Name = name, KOVAX = at, KOVAY = at, Width = size, Height = size, Visible = visible,
        Image = { { file, 0, 0, size, size } },
    }
end

-- A form as large as the board, whose children lie in a layer that can turn about its centre.
local function boardForm(layerName, sheet, layer)
    layer.Type, layer.Name, layer.Caption, layer.Visible = "DummyWindow", layerName, sheet, true
    layer.KOVAX, layer.KOVAY, layer.Width, layer.Height = BOARD / 2, BOARD / 2, BOARD, BOARD
    return { Type = "Form", Width = BOARD, Height = BOARD, Visible = true, layer }
end

-- Every stone is a copy of this one, which stands on the lower-left cell.
local hero = picture("hero", "players.png", CELL, CELL / 2, false)
hero[1] = picture("eff_round", "eff_round.png", CELL, CELL / 2, false)
hero[2] = picture("eff_linefull", "eff_linefull.png", CELL, CELL / 2, false)

UI:AddForm("pan", boardForm("batchnode_pan", "players.png", {
    picture("felt", "board.png", BOARD, BOARD / 2, true),
    hero,
}))

UI:AddForm("effform", boardForm("effectbase", "0_effect.png", {
    picture("star", "0_effect.png", 64, 0, false),
}))
