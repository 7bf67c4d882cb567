// Feeds arbitrary bytes to the item reader and reads a mix of items and lines
// until the end. Numbered runtime errors are the reader's way of refusing
// input; anything else escaping (or a sanitizer report) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"

namespace {

// The kind of read is chosen by the input itself, so the fuzzer can steer it.
void ReadOne(platform::ItemReader& reader, unsigned char kind) {
    switch (kind % 10) {
        case 0:
            reader.ReadText();
            break;
        case 1:
            reader.ReadInteger();
            break;
        case 2:
            reader.ReadLong();
            break;
        case 3:
            reader.ReadSingle();
            break;
        case 4:
            reader.ReadDouble();
            break;
        case 5:
            reader.ReadFlag();
            break;
        case 6:
            reader.ReadBoolean();
            break;
        case 7:
            reader.ReadDate();
            break;
        case 8:
            reader.ReadLine();
            break;
        default:
            reader.LineNumber();
            reader.ReadText();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::ItemReader reader(bytes);
    std::size_t step = 0;
    // Every read consumes at least one byte, so this ends; the bound is a guard.
    while (!reader.AtEnd() && step <= size) {
        const unsigned char kind = size > 0 ? static_cast<unsigned char>(bytes[step % size]) : 0;
        try {
            ReadOne(reader, kind);
        } catch (const platform::RuntimeError&) {
            // A refused item: the reader has moved past it, so go on.
        }
        ++step;
    }
    try {
        reader.ReadText();  // past the end: must raise error 62, never crash
    } catch (const platform::RuntimeError&) {
    }
    return 0;
}
