#!/usr/bin/python3
"""Writes the seed corpus of GssapiFramesFuzzer: a choice byte (bits 0-1 the mechanism's steps, bit 2
a security layer agreed, bits 3-7 the read size), then what the server sends: its negotiation
messages (a status byte and a four-byte big-endian length before each payload), then the data
frames (a four-byte length before each), here holding a Thrift reply.

Usage: make_gssapi_seeds.py <corpus folder>
"""
import os
import struct
import sys

OK, COMPLETE = 2, 5


def message(status, payload):
    return struct.pack(">BI", status, len(payload)) + payload


def frame(payload):
    return struct.pack(">I", len(payload)) + payload


# A GetOperationStatus reply (name, sequence id, a status struct and the finished state), as the
# binary protocol writes it.
name = b"GetOperationStatus"
reply = (struct.pack(">I", 0x80010002) + struct.pack(">i", len(name)) + name + struct.pack(">i", 0) + b"\x0c\x00\x00" + b"\x0c\x00\x01\x08\x00\x01" + struct.pack(">i", 0)
         + b"\x00" + b"\x08\x00\x02" + struct.pack(">i", 2) + b"\x00" + b"\x00")
token = bytes([0x60, 0x2a, 0x06, 0x09]) + b"\x2a\x86\x48\x86\xf7\x12\x01\x02\x02" + bytes(29)
offer = bytes([0x07, 0x00, 0x10, 0x00])
seeds = {
    # The client's first token, one challenge each step (the last the layer's offer), then COMPLETE;
    # the reply in one frame, then in two.
    "layer_one_frame": bytes([2 | 4 | (3 << 3)]) + message(OK, token) + message(OK, offer)
    + message(COMPLETE, b"") + frame(reply),
    "layer_split_frames": bytes([1 | 4 | (0 << 3)]) + message(OK, offer)
    + message(COMPLETE, b"") + frame(reply[:9]) + frame(reply[9:]) + frame(b""),
    # No layer agreed: plain length-framed data after the login.
    "no_layer": bytes([1 | (20 << 3)]) + message(OK, offer) + message(COMPLETE, b"") + frame(reply),
    # A frame longer than a Kerberos layer allows, and a peer's refusal.
    "frame_too_long": bytes([0 | 4]) + message(COMPLETE, b"") + struct.pack(">I", 0x01000000) + b"xx",
    "refused": bytes([1]) + message(4, b"GSS initiate failed"),
}
os.makedirs(sys.argv[1], exist_ok=True)
for name_, data in seeds.items():
    with open(os.path.join(sys.argv[1], name_), "wb") as out:
        out.write(data)
