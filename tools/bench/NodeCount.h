#pragma once

/// The nodes that are alive in the process.
struct NodeCount {
    static NodeCount now();

    /// Those whose number follows what there is to say: the letters of bitmap labels, of which a hundred wins take more
    /// than two, and a label for each notice in the lobby's ticker.
    int wording = 0;
    int others = 0;
};
