#pragma once
// The busy pointer of the program: on while the database works or the program waits.
namespace Sanduhr {
void Ein();
// Back to the default pointer (also when it was never switched on).
void Aus();
bool IstEin();

// The hourglass while a block runs: back to the default pointer when the block is left, also
// by an error.
class Block {
public:
    Block() { Ein(); }
    ~Block() { Aus(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
};
}
