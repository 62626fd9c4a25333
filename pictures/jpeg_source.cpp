#include "pictures/jpeg_source.h"

#include <jerror.h>

#include <algorithm>

namespace pictures {
namespace {

// The payload is handed to libjpeg in blocks of this size, as a file source reads a file. Note
// the cost: libjpeg-turbo's fast Huffman decoder runs only while 3072 bytes or more are
// buffered, so small blocks keep it on its slower path much of the time (decoding a diagram
// takes about 10% longer than with the whole payload as one block).
constexpr std::size_t kBlockSize = 4096;
const JOCTET kFakeEndOfImage[2] = {0xFF, JPEG_EOI};

struct BlockSource {
  jpeg_source_mgr pub;  // first, so libjpeg's pointer to it is a pointer to the whole source
  const JOCTET* data;
  std::size_t size;
  std::size_t position;
  bool startOfFile;
};

BlockSource* blockSourceOf(j_decompress_ptr info) {
  return reinterpret_cast<BlockSource*>(info->src);
}

void initSource(j_decompress_ptr info) {
  BlockSource* source = blockSourceOf(info);
  source->position = 0;
  source->startOfFile = true;
}

boolean fillInputBuffer(j_decompress_ptr info) {
  BlockSource* source = blockSourceOf(info);
  const std::size_t count = std::min(kBlockSize, source->size - source->position);
  if (count == 0) {
    if (source->startOfFile) ERREXIT(info, JERR_INPUT_EMPTY);
    WARNMS(info, JWRN_JPEG_EOF);
    source->pub.next_input_byte = kFakeEndOfImage;
    source->pub.bytes_in_buffer = sizeof kFakeEndOfImage;
  } else {
    source->pub.next_input_byte = source->data + source->position;
    source->pub.bytes_in_buffer = count;
    source->position += count;
  }
  source->startOfFile = false;
  return TRUE;
}

void skipInputData(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* source = info->src;
  while (count > static_cast<long>(source->bytes_in_buffer)) {
    count -= static_cast<long>(source->bytes_in_buffer);
    fillInputBuffer(info);
  }
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void termSource(j_decompress_ptr) {}

}  // namespace

void attachBlockSource(j_decompress_ptr info, const std::uint8_t* data, std::size_t size) {
  auto* source = static_cast<BlockSource*>((*info->mem->alloc_small)(
      reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(BlockSource)));
  source->pub.init_source = initSource;
  source->pub.fill_input_buffer = fillInputBuffer;
  source->pub.skip_input_data = skipInputData;
  source->pub.resync_to_restart = jpeg_resync_to_restart;
  source->pub.term_source = termSource;
  source->pub.next_input_byte = nullptr;
  source->pub.bytes_in_buffer = 0;
  source->data = data;
  source->size = size;
  source->position = 0;
  source->startOfFile = true;
  info->src = &source->pub;
}

}  // namespace pictures
