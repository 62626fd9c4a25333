"""Reads the texts of a VERSIONINFO resource, from a compiled resource file (.res) or from the
raw resource as wrestool extracts it from an executable."""

import struct

RT_VERSION = 16


def _read_id(data, offset):
    """A resource type or name in a .res header: an ordinal or a zero-ended UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def resources(res_bytes):
    """(type, name, data) of each resource in a .res file."""
    found = []
    offset = 0
    while offset + 8 <= len(res_bytes):
        data_size, header_size = struct.unpack_from("<II", res_bytes, offset)
        kind, after = _read_id(res_bytes, offset + 8)
        name, _ = _read_id(res_bytes, after)
        start = offset + header_size
        if data_size:
            found.append((kind, name, res_bytes[start:start + data_size]))
        offset = (start + data_size + 3) & ~3
    return found


def _align(offset):
    return (offset + 3) & ~3


def _block(data, offset):
    """One VERSIONINFO block: (key, value bytes, text flag, children, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = _align(key_end + 2)
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[value_start:value_start + value_bytes]
    children = []
    child = _align(value_start + value_bytes)
    while child < end:
        block = _block(data, child)
        children.append(block)
        child = _align(block[4])
    return key, value, kind == 1, children, end


def string_table(version_data):
    """The StringFileInfo texts of a VERSIONINFO resource, as a dict of str."""
    key, _, _, children, _ = _block(version_data, 0)
    assert key == "VS_VERSION_INFO", key
    texts = {}
    for child in children:
        if child[0] != "StringFileInfo":
            continue
        for table in child[3]:
            for name, value, is_text, _, _ in table[3]:
                assert is_text, name
                texts[name] = value.decode("utf-16-le").rstrip("\0")
    return texts
