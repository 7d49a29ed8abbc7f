-- The board of the match screen, and the layer of effects that lies exactly over it.

local BOARD = 720
local CELL = 90
local LIGHTS_ROW = 21

-- A square picture with its centre at (at, at), cut from the file's top-left corner or from (x, y).
local function picture(name, file, size, at, visible, x, y)
    return {
        Type = "PictureBox", Name = name, KOVAX = at, KOVAY = at, Width = size, Height = size, Visible = visible,
        Image = { { file, x or 0, y or 0, size, size } },
    }
end

-- Lies over a stone, and comes from the stones' own sheet.
local function light(name, column)
    return picture(name, "players.png", CELL, CELL / 2, false, column * CELL, LIGHTS_ROW * CELL)
end

-- A form as large as the board, whose children lie in a layer that can turn about its centre.
local function boardForm(layerName, sheet, layer)
    layer.Type, layer.Name, layer.Caption, layer.Visible = "DummyWindow", layerName, sheet, true
    layer.KOVAX, layer.KOVAY, layer.Width, layer.Height = BOARD / 2, BOARD / 2, BOARD, BOARD
    return { Type = "Form", Width = BOARD, Height = BOARD, Visible = true, layer }
end

-- Every stone is a copy of this one, which stands on the lower-left cell.
local hero = picture("hero", "players.png", CELL, CELL / 2, false)
hero[1] = light("eff_round", 0)
hero[2] = light("eff_linefull", 1)
hero[3] = light("eff_hint", 2)

UI:AddForm("pan", boardForm("batchnode_pan", "players.png", {
    picture("felt", "board.png", BOARD, BOARD / 2, true),
    hero,
}))

UI:AddForm("effform", boardForm("effectbase", "0_effect.png", {
    picture("star", "0_effect.png", 64, 0, false),
}))
