// A palette PNG without libpng or zlib, for the page: rows with filter byte 0, deflated with LZ77
// and the cheaper of the fixed and one dynamic set of Huffman codes, in one IDAT.
#include "platform/platform.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace {

// The matcher's stopping rules, all of them: a match is MinMatch to MaxMatch bytes at a distance
// of 1 to WindowSize. The search follows the chain of earlier places whose next MinMatch bytes
// hash alike, nearest first, and stops at the chain's end, at the window's edge, after ChainLimit
// places or at a match as long as the data left allows (at most MaxMatch). A match shorter than
// LazyLimit is given up for a literal when the next byte starts a longer one.
constexpr int MinMatch = 3, MaxMatch = 258, WindowSize = 32768, ChainLimit = 128, LazyLimit = 32;
constexpr int HashSize = 1 << 15;

constexpr int LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way with their own symbols from 0: distance 100 falls at index 13 (base
// 97) and sends extra value 3 in five bits.
constexpr int DistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int LiteralSymbols = 286, DistanceSymbols = 30, EndOfBlock = 256;
// The order in which a dynamic block gives the lengths of the code-length codes.
constexpr int LengthCodeOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                     11, 4,  12, 3, 13, 2, 14, 1, 15};

// A literal byte (Length 0) or a match of Length bytes Distance back.
struct Token {
    // Zero is free to mark a literal because no match is shorter than MinMatch.
    std::uint16_t Length;
    std::uint16_t Value; // the byte, or the distance
};

struct Match {
    int Length = 0, Distance = 0;
};

// The index of the last entry of Base not above Value.
template <std::size_t N> int CodeOf(const int (&Base)[N], int Value) {
    // Value must be at least Base[0], since anything lower also gives 0. The search takes the last
    // fitting entry, so length 258 gets its own index 28 with no extra bits instead of index 27
    // with 31.
    int I = 0;
    while (I + 1 < static_cast<int>(N) && Base[I + 1] <= Value) ++I;
    return I;
}

int HashAt(const std::vector<std::uint8_t>& Data, int Pos) {
    const auto At = [&](int K) {
        return static_cast<int>(Data[static_cast<std::size_t>(Pos + K)]);
    };
    // PalettePng passes only bytes from 0 to 15, whose four bits land in separate places here, so
    // different triples get different hashes: 1, 2, 3 gives 1024 ^ 64 ^ 3 = 1091. Larger bytes may
    // collide, which Find allows for.
    return ((At(0) << 10) ^ (At(1) << 5) ^ At(2)) & (HashSize - 1);
}

// Turns Data into literals and matches that spell it out again in order. Head keeps the latest
// place entered for each hash and Earlier links each place to the one before it on its chain, with
// -1 as the end.
std::vector<Token> Tokens(const std::vector<std::uint8_t>& Data) {
    const int Size = static_cast<int>(Data.size());
    std::vector<int> Head(HashSize, -1), Earlier(WindowSize, -1);
    const auto Insert = [&](int Pos) {
        // The last two places have too few bytes to hash, and HashAt would read past the end.
        if (Pos + MinMatch > Size) return;
        int& First = Head[static_cast<std::size_t>(HashAt(Data, Pos))];
        // Earlier is a ring: the slot of Pos is reused by Pos + WindowSize. A link can therefore
        // be trusted only while its place is still inside the window, which Find checks before
        // following it.
        Earlier[static_cast<std::size_t>(Pos & (WindowSize - 1))] = First;
        First = Pos;
    };
    // The longest match for Pos among the places entered so far, or Length 0. It must run before
    // Insert(Pos), or the first candidate would be Pos itself at distance 0.
    const auto Find = [&](int Pos) {
        Match Best;
        if (Pos + MinMatch > Size) return Best;
        const int Limit = std::min(MaxMatch, Size - Pos);
        const std::uint8_t* Here = Data.data() + Pos;
        int Candidate = Head[static_cast<std::size_t>(HashAt(Data, Pos))];
        for (int Looked = 0; Candidate >= 0 && Pos - Candidate <= WindowSize && Looked < ChainLimit;
             ++Looked) {
            const std::uint8_t* There = Data.data() + Candidate;
            // Equal hashes do not prove equal bytes, so they are compared. There may run on into
            // Here, which deflate allows: ten equal bytes become one literal and a match of length
            // 9 at distance 1.
            int Length = 0;
            while (Length < Limit && There[Length] == Here[Length]) ++Length;
            // Only a strictly longer match replaces Best, so among equals the nearest stays, and a
            // shorter distance never needs more extra bits.
            if (Length > Best.Length) {
                Best = {Length, Pos - Candidate};
                if (Length == Limit) break;
            }
            Candidate = Earlier[static_cast<std::size_t>(Candidate & (WindowSize - 1))];
        }
        // Places that merely share a hash can agree in fewer than MinMatch bytes, which deflate
        // has no symbol for.
        if (Best.Length < MinMatch) Best = Match{};
        return Best;
    };
    std::vector<Token> Out;
    const auto Literal = [&](int Pos) { Out.push_back({0, Data[static_cast<std::size_t>(Pos)]}); };
    int Pos = 0;
    Match Current = Find(Pos);
    while (Pos < Size) {
        // At this point Current is the match found for Pos. Entering Pos now lets the search at
        // Pos + 1 find it at distance 1.
        Insert(Pos);
        if (Current.Length == 0) {
            Literal(Pos);
            Current = Find(++Pos);
            continue;
        }
        const Match Next = Current.Length < LazyLimit ? Find(Pos + 1) : Match{};
        if (Next.Length > Current.Length) {
            Literal(Pos++);
            // Next was searched for at the new Pos, so it carries over without a second search and
            // may itself give way to a longer one.
            Current = Next;
            continue;
        }
        Out.push_back({static_cast<std::uint16_t>(Current.Length),
                       static_cast<std::uint16_t>(Current.Distance)});
        // Pos was entered at the top of the loop; the other places the match covers go in here, so
        // that later data can match from inside it.
        for (int K = 1; K < Current.Length; ++K) Insert(Pos + K);
        Pos += Current.Length;
        Current = Find(Pos);
    }
    return Out;
}

// Huffman code lengths of at most Limit bits for symbols counted Counts times; at least two
// symbols get a code, so that the code is complete. Counts are halved until the lengths fit.
std::vector<int> CodeLengths(std::vector<std::uint32_t> Counts, int Limit) {
    auto Used = std::count_if(Counts.begin(), Counts.end(), [](std::uint32_t C) { return C > 0; });
    // Data without matches leaves all distance counts at zero; symbols 0 and 1 then get a count of
    // 1 and a one-bit code each. Counts needs at least two entries for this loop to end inside it.
    for (std::size_t S = 0; Used < 2; ++S)
        if (Counts[S] == 0) {
            Counts[S] = 1;
            ++Used;
        }
    const std::size_t Symbols = Counts.size();
    for (;;) {
        // Leaves are numbered by symbol and joined nodes from Symbols up. There are fewer joins
        // than symbols, so twice the number is enough, and the root keeps -1.
        std::vector<int> Parent(2 * Symbols, -1);
        using Node = std::pair<std::uint64_t, int>;
        // The smallest count comes out first and ties go to the lower node number, so the same
        // counts give the same lengths every time.
        std::priority_queue<Node, std::vector<Node>, std::greater<Node>> Queue;
        for (std::size_t S = 0; S < Symbols; ++S)
            if (Counts[S] > 0) Queue.push({Counts[S], static_cast<int>(S)});
        int Next = static_cast<int>(Symbols);
        while (Queue.size() > 1) {
            const Node A = Queue.top();
            Queue.pop();
            const Node B = Queue.top();
            Queue.pop();
            Parent[static_cast<std::size_t>(A.second)] = Next;
            Parent[static_cast<std::size_t>(B.second)] = Next;
            Queue.push({A.first + B.first, Next++});
        }
        std::vector<int> Lengths(Symbols, 0);
        int Longest = 0;
        for (std::size_t S = 0; S < Symbols; ++S) {
            if (Counts[S] == 0) continue;
            // A symbol's length is the number of steps to the root. Counts 5, 2, 1 join 1 and 2
            // into 3, then 3 and 5 into 8, giving lengths 1, 2, 2.
            for (int N = Parent[S]; N >= 0; N = Parent[static_cast<std::size_t>(N)]) ++Lengths[S];
            Longest = std::max(Longest, Lengths[S]);
        }
        if (Longest <= Limit) return Lengths;
        // Rounding up keeps a used symbol above zero while the counts draw closer together. At
        // worst all reach 1, where 286 symbols need 9 bits and 19 need 5, within the limits of 15
        // and 7 used here, so the loop ends.
        for (std::uint32_t& C : Counts) C = (C + 1) / 2;
    }
}

// Canonical codes for Lengths, bit-reversed as deflate sends them.
std::vector<unsigned> Codes(const std::vector<int>& Lengths) {
    int Count[16] = {};
    for (int L : Lengths) ++Count[L];
    // Symbols without a code must not take up room among the codes.
    Count[0] = 0;
    unsigned NextCode[16] = {};
    for (int Bits = 1, Code = 0; Bits < 16; ++Bits) {
        // The first code of each length follows the last of the length before, with a zero
        // appended. Lengths 1, 2, 2 give 0, 10 and 11, which are stored reversed as 0, 01 and 11.
        Code = (Code + Count[Bits - 1]) << 1;
        NextCode[Bits] = static_cast<unsigned>(Code);
    }
    std::vector<unsigned> Out(Lengths.size(), 0);
    for (std::size_t S = 0; S < Lengths.size(); ++S) {
        const int L = Lengths[S];
        if (L == 0) continue;
        const unsigned Code = NextCode[L]++;
        // Deflate sends a code from its highest bit, whereas PutBits sends the lowest first, hence
        // the reversal.
        for (int B = 0; B < L; ++B) Out[S] |= ((Code >> B) & 1u) << (L - 1 - B);
    }
    return Out;
}

// Bits in deflate's order: each value from its lowest bit, bytes filled from their lowest bit.
struct BitStream {
    std::vector<std::uint8_t> Bytes;
    std::uint64_t Pending = 0;
    int PendingBits = 0;
};

// Value must fit in Bits bits, or the surplus would mix with the next value. Fewer than 8 bits
// stay pending between calls, so Pending has ample room. One bit of 1 and then two bits of 2 leave
// 101 in binary.
void PutBits(BitStream& Stream, unsigned Value, int Bits) {
    Stream.Pending |= static_cast<std::uint64_t>(Value) << Stream.PendingBits;
    Stream.PendingBits += Bits;
    while (Stream.PendingBits >= 8) {
        Stream.Bytes.push_back(static_cast<std::uint8_t>(Stream.Pending & 0xFF));
        Stream.Pending >>= 8;
        Stream.PendingBits -= 8;
    }
}

// Fills the last byte with zero bits; without this up to 7 bits would stay in Pending and be
// missing from Bytes.
void FlushBits(BitStream& Stream) {
    if (Stream.PendingBits > 0) PutBits(Stream, 0, 8 - Stream.PendingBits);
}

// The code-length alphabet's symbols for Lengths: a length, 16 (the last again 3 to 6 times), 17
// (3 to 10 zeros) or 18 (11 to 138 zeros), each with its extra bits' value.
std::vector<std::pair<int, int>> RunLengths(const std::vector<int>& Lengths) {
    std::vector<std::pair<int, int>> Out;
    for (std::size_t I = 0; I < Lengths.size();) {
        const int L = Lengths[I];
        int Run = 1;
        while (I + static_cast<std::size_t>(Run) < Lengths.size() &&
               Lengths[I + static_cast<std::size_t>(Run)] == L)
            ++Run;
        I += static_cast<std::size_t>(Run);
        if (L == 0) {
            // A run of 140 zeros gives symbol 18 with 127 (138 zeros), and the two left over are
            // written singly below.
            for (; Run >= 11; Run -= std::min(Run, 138))
                Out.push_back({18, std::min(Run, 138) - 11});
            if (Run >= 3) {
                Out.push_back({17, Run - 3});
                Run = 0;
            }
        } else {
            // Symbol 16 repeats the length before it, so the first must be written out. Eight 5s
            // become 5, then 16 with 3 (six more), then a single 5.
            Out.push_back({L, 0});
            --Run;
            for (; Run >= 3; Run -= std::min(Run, 6)) Out.push_back({16, std::min(Run, 6) - 3});
        }
        for (; Run > 0; --Run) Out.push_back({L, 0});
    }
    return Out;
}

// The whole stream as one final block, with the fixed codes or with Literal and Distance lengths
// given in the block's header.
std::vector<std::uint8_t> Block(const std::vector<Token>& Stream, const std::vector<int>& Literal,
                                const std::vector<int>& Distance, bool Dynamic) {
    // Each symbol that Stream uses, and EndOfBlock, must have a nonzero length, because a zero
    // length would write no bits for it.
    BitStream Out;
    // The first bit marks the final block; the next two give its kind, 1 for fixed and 2 for
    // dynamic codes.
    PutBits(Out, 1, 1);
    PutBits(Out, Dynamic ? 2 : 1, 2);
    if (Dynamic) {
        // Unused symbols at the end are not sent. EndOfBlock has a length, so LiteralCount stays
        // at 257 or more and the subtraction below cannot go negative.
        std::size_t LiteralCount = Literal.size(), DistanceCount = Distance.size();
        while (Literal[LiteralCount - 1] == 0) --LiteralCount;
        while (DistanceCount > 1 && Distance[DistanceCount - 1] == 0) --DistanceCount;
        // Both sets form one sequence, since a run may cross from the literal lengths into the
        // distance lengths.
        std::vector<int> Both(Literal.begin(),
                              Literal.begin() + static_cast<std::ptrdiff_t>(LiteralCount));
        Both.insert(Both.end(), Distance.begin(),
                    Distance.begin() + static_cast<std::ptrdiff_t>(DistanceCount));
        const std::vector<std::pair<int, int>> Runs = RunLengths(Both);
        std::vector<std::uint32_t> RunCounts(19, 0);
        for (const auto& R : Runs) ++RunCounts[static_cast<std::size_t>(R.first)];
        // Each of these lengths is sent in three bits, so none may exceed 7.
        const std::vector<int> RunLengthBits = CodeLengths(RunCounts, 7);
        const std::vector<unsigned> RunCodes = Codes(RunLengthBits);
        // LengthCodeOrder puts the seldom used lengths last, so trailing zeros can be dropped; the
        // format sends at least four.
        int Given = 19;
        while (Given > 4 &&
               RunLengthBits[static_cast<std::size_t>(LengthCodeOrder[Given - 1])] == 0)
            --Given;
        PutBits(Out, static_cast<unsigned>(LiteralCount - 257), 5);
        PutBits(Out, static_cast<unsigned>(DistanceCount - 1), 5);
        PutBits(Out, static_cast<unsigned>(Given - 4), 4);
        for (int I = 0; I < Given; ++I)
            PutBits(
                Out,
                static_cast<unsigned>(RunLengthBits[static_cast<std::size_t>(LengthCodeOrder[I])]),
                3);
        for (const auto& R : Runs) {
            const auto Symbol = static_cast<std::size_t>(R.first);
            PutBits(Out, RunCodes[Symbol], RunLengthBits[Symbol]);
            const int Extra = R.first == 16 ? 2 : R.first == 17 ? 3 : R.first == 18 ? 7 : 0;
            PutBits(Out, static_cast<unsigned>(R.second), Extra);
        }
    }
    const std::vector<unsigned> LiteralCodes = Codes(Literal), DistanceCodes = Codes(Distance);
    const auto Put = [&](int Symbol, const std::vector<unsigned>& Code,
                         const std::vector<int>& Length) {
        const auto S = static_cast<std::size_t>(Symbol);
        PutBits(Out, Code[S], Length[S]);
    };
    for (const Token& T : Stream) {
        if (T.Length == 0) {
            Put(T.Value, LiteralCodes, Literal);
            continue;
        }
        // Both lookups must agree with the counting in Deflate, or a symbol could turn up here
        // that was given no code.
        const int L = CodeOf(LengthBase, T.Length), D = CodeOf(DistanceBase, T.Value);
        Put(257 + L, LiteralCodes, Literal);
        PutBits(Out, static_cast<unsigned>(T.Length - LengthBase[L]), LengthExtra[L]);
        Put(D, DistanceCodes, Distance);
        PutBits(Out, static_cast<unsigned>(T.Value - DistanceBase[D]), DistanceExtra[D]);
    }
    Put(EndOfBlock, LiteralCodes, Literal);
    FlushBits(Out);
    return Out.Bytes;
}

// Codes the same tokens both ways and keeps the shorter result; a tie goes to the fixed codes.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& Data) {
    const std::vector<Token> Stream = Tokens(Data);
    std::vector<std::uint32_t> LiteralCounts(LiteralSymbols, 0), DistanceCounts(DistanceSymbols, 0);
    // The marker is written once per block but is not among the tokens, so it is counted here.
    ++LiteralCounts[EndOfBlock];
    for (const Token& T : Stream) {
        if (T.Length == 0) {
            ++LiteralCounts[T.Value];
            continue;
        }
        ++LiteralCounts[static_cast<std::size_t>(257 + CodeOf(LengthBase, T.Length))];
        ++DistanceCounts[static_cast<std::size_t>(CodeOf(DistanceBase, T.Value))];
    }
    // Symbols 286 and 287 are never sent but belong to the fixed code: without them the canonical
    // codes would still be assigned from an incomplete set.
    std::vector<int> FixedLiteral(288, 8), FixedDistance(DistanceSymbols, 5);
    std::fill(FixedLiteral.begin() + 144, FixedLiteral.begin() + 256, 9);
    std::fill(FixedLiteral.begin() + 256, FixedLiteral.begin() + 280, 7);
    std::vector<std::uint8_t> Fixed = Block(Stream, FixedLiteral, FixedDistance, false);
    std::vector<std::uint8_t> Dynamic =
        Block(Stream, CodeLengths(LiteralCounts, 15), CodeLengths(DistanceCounts, 15), true);
    return Dynamic.size() < Fixed.size() ? Dynamic : Fixed;
}

std::uint32_t Crc32(const std::uint8_t* Bytes, std::size_t Size) {
    std::uint32_t Crc = 0xFFFFFFFFu;
    for (std::size_t I = 0; I < Size; ++I) {
        Crc ^= Bytes[I];
        // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
        // applied only when the bit shifted out was 1.
        for (int K = 0; K < 8; ++K) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
    }
    return ~Crc;
}

// Both sums stay below 65521, so B fits the upper half. Bytes 1 and 2 take A through 2 to 4 and B
// through 2 to 6, giving 0x00060004; no bytes give 1.
std::uint32_t Adler32(const std::vector<std::uint8_t>& Bytes) {
    std::uint32_t A = 1, B = 0;
    for (std::uint8_t Byte : Bytes) {
        A = (A + Byte) % 65521u;
        B = (B + A) % 65521u;
    }
    return B << 16 | A;
}

void PutBigEndian(std::vector<std::uint8_t>& Out, std::uint32_t Value) {
    for (int Shift = 24; Shift >= 0; Shift -= 8)
        Out.push_back(static_cast<std::uint8_t>((Value >> Shift) & 0xFF));
}

void PutChunk(std::vector<std::uint8_t>& Png, const char* Type,
              const std::vector<std::uint8_t>& Data) {
    PutBigEndian(Png, static_cast<std::uint32_t>(Data.size()));
    // The checksum covers the type and the data but not the length, so it starts after the length.
    // Type must have four characters.
    const std::size_t Start = Png.size();
    Png.insert(Png.end(), Type, Type + 4);
    Png.insert(Png.end(), Data.begin(), Data.end());
    PutBigEndian(Png, Crc32(Png.data() + Start, Png.size() - Start));
}

} // namespace

// Pixels must hold Width times Height bytes, row after row without padding. Only the low four bits
// of each are kept, as an index into the palette.
std::vector<std::uint8_t> PalettePng(const std::uint8_t* Pixels, int Width, int Height) {
    const auto Columns = static_cast<std::size_t>(Width), Rows = static_cast<std::size_t>(Height);
    std::vector<std::uint8_t> Filtered;
    Filtered.reserve((Columns + 1) * Rows);
    for (std::size_t Y = 0; Y < Rows; ++Y) {
        Filtered.push_back(0);
        for (std::size_t X = 0; X < Columns; ++X)
            Filtered.push_back(static_cast<std::uint8_t>(Pixels[Y * Columns + X] & 15));
    }
    std::vector<std::uint8_t> Png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> Header;
    PutBigEndian(Header, static_cast<std::uint32_t>(Width));
    PutBigEndian(Header, static_cast<std::uint32_t>(Height));
    Header.insert(Header.end(),
                  {8, 3, 0, 0, 0}); // 8 bits, palette; deflate, no filter choice, whole
    PutChunk(Png, "IHDR", Header);
    std::vector<std::uint8_t> Palette;
    for (const auto& Colour : PaletteRgb) Palette.insert(Palette.end(), Colour, Colour + 3);
    PutChunk(Png, "PLTE", Palette);
    // Read as one number these bytes are 30876, or 31 times 996; zlib requires a multiple of 31.
    std::vector<std::uint8_t> Zlib = {0x78, 0x9C}; // deflate with a 32 KiB window
    const std::vector<std::uint8_t> Deflated = Deflate(Filtered);
    Zlib.insert(Zlib.end(), Deflated.begin(), Deflated.end());
    // The checksum is of the rows before compression, so that a reader can check what it unpacked.
    PutBigEndian(Zlib, Adler32(Filtered));
    PutChunk(Png, "IDAT", Zlib);
    PutChunk(Png, "IEND", {});
    return Png;
}
