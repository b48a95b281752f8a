#pragma once
// What the harnesses' own ExitProcess throws: the program would end here with this status.
struct HarnessExit {
    int status;
};
