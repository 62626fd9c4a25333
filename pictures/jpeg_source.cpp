#include "pictures/jpeg_source.h"

#include <jerror.h>

namespace pictures {
namespace {

const JOCTET kFakeEndOfImage[2] = {0xFF, JPEG_EOI};

struct PayloadSource {
  jpeg_source_mgr pub;  // first, so libjpeg's pointer to it is a pointer to the whole source
  const JOCTET* data;
  std::size_t size;
};

PayloadSource* payloadSourceOf(j_decompress_ptr info) {
  return reinterpret_cast<PayloadSource*>(info->src);
}

// The whole payload is one buffer from the start. libjpeg-turbo's fast Huffman decoder runs only
// while 3072 bytes or more are buffered, so smaller blocks would keep it on its slower path.
void initSource(j_decompress_ptr info) {
  PayloadSource* source = payloadSourceOf(info);
  source->pub.next_input_byte = source->data;
  source->pub.bytes_in_buffer = source->size;
}

// libjpeg asks for more only when the payload is used up: an empty payload is a fatal error, a
// payload that ends early gets a fake end-of-image marker each time, with a warning.
boolean fillInputBuffer(j_decompress_ptr info) {
  if (payloadSourceOf(info)->size == 0) ERREXIT(info, JERR_INPUT_EMPTY);
  WARNMS(info, JWRN_JPEG_EOF);
  info->src->next_input_byte = kFakeEndOfImage;
  info->src->bytes_in_buffer = sizeof kFakeEndOfImage;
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

void attachPayloadSource(j_decompress_ptr info, const std::uint8_t* data, std::size_t size) {
  auto* source = static_cast<PayloadSource*>((*info->mem->alloc_small)(
      reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(PayloadSource)));
  source->pub.init_source = initSource;
  source->pub.fill_input_buffer = fillInputBuffer;
  source->pub.skip_input_data = skipInputData;
  source->pub.resync_to_restart = jpeg_resync_to_restart;
  source->pub.term_source = termSource;
  source->pub.next_input_byte = nullptr;
  source->pub.bytes_in_buffer = 0;
  source->data = data;
  source->size = size;
  info->src = &source->pub;
}

}  // namespace pictures
