"""Takes a score file apart without Qt, and prints its nine fields as JSON.

Inside the result every plain value becomes the text "<type> <value>", so that types can be checked.
Exits with an error if the layout or the digest is wrong.
"""

import hashlib
import io
import json
import struct
import sys
import zlib


class Stream(io.BytesIO):
    def number(self, code):
        return struct.unpack(">" + code, self.read(struct.calcsize(">" + code)))[0]

    def byte_array(self):
        size = self.number("I")
        return b"" if size == 0xFFFFFFFF else struct.unpack(f"{size}s", self.read(size))[0]

    def string(self):
        return self.byte_array().decode("utf-16-be")

    def map(self):
        entries = [(self.string(), self.variant()) for _ in range(self.number("I"))]
        keys = [key for key, _ in entries]
        assert keys == sorted(set(keys), reverse=True), "keys are out of order"
        return dict(entries)

    def variant(self):
        kind = self.number("I")
        assert self.number("B") == 0, "null variant"
        return {
            1: lambda: f"bool {self.number('B')}",
            2: lambda: f"int {self.number('i')}",
            4: lambda: f"qlonglong {self.number('q')}",
            8: self.map,
            9: lambda: [self.variant() for _ in range(self.number("I"))],
            10: lambda: f"QString {self.string()}",
            12: lambda: f"QByteArray {self.byte_array().decode('latin-1')}",
            38: lambda: f"float {self.number('f'):g}",
        }[kind]()


def iso_3309_crc(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0x8408 if crc & 1 else 0)
    return crc ^ 0xFFFF


def read_score_file(content):
    file = Stream(content)
    digest, block = file.byte_array(), file.byte_array()
    payload = zlib.decompress(block[4:])
    assert not file.read() and block[:4] == struct.pack(">I", len(payload)), "wrong length"

    stream = Stream(payload)
    fields = {
        "name": stream.string(),
        "version": stream.string(),
        "build_number": stream.string(),
        "hash": stream.byte_array().decode(),
        "reserved": stream.number("i"),
        "session_id": stream.string(),
        "locale": stream.string(),
        "offset_from_utc": stream.number("i"),
        "result": stream.map(),
    }
    assert not stream.read(), "bytes after the result"

    result_id, score = (fields["result"][key].split()[1] for key in ("id", "score"))
    ids = (result_id + fields["session_id"]).encode()
    tag = ids + str(int(score) ^ iso_3309_crc(ids)).encode()
    assert hashlib.sha256(payload + tag).digest() == digest, "wrong digest"
    return fields


if __name__ == "__main__":
    print(json.dumps(read_score_file(sys.stdin.buffer.read())))
