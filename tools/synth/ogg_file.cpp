/*
 * Encodes a stereo mix to Ogg Vorbis in memory and then writes the bytes to disk in one go.
 * Samples go in blocks through libvorbis, which yields packets; libogg gathers these into pages,
 * and the pages are appended to one string. The encoder must be started before it is written to,
 * and it takes one mix only, because writing ends the stream.
 */
#include "ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace synth {
namespace {

constexpr int kSerial = 0x43415453;  // fixed, so re-encoding gives the same file
constexpr std::size_t kBlock = 4096;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  // The block and stream states exist only after a successful Start, while info and comment are
  // set up by the constructor and are cleared in either case. They go last because the analysis
  // state refers to info_.
  ~Encoder() {
    if (started_) {
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
      ogg_stream_clear(&stream_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Start(float quality, OggLoop loop, std::string& error) {
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) {
      error = "libvorbisenc refused the quality setting";
      return false;
    }
    vorbis_comment_add_tag(&comment_, "ENCODER", "cat-synth");
    vorbis_comment_add_tag(&comment_, "LOOPSTART", std::to_string(loop.start).c_str());
    vorbis_comment_add_tag(&comment_, "LOOPLENGTH", std::to_string(loop.length).c_str());
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerial);
    started_ = true;
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentPacket);
    ogg_stream_packetin(&stream_, &codebook);
    // Flushing forces the three header packets out even though they do not fill a page, so the
    // audio begins on a fresh page, as the Vorbis mapping for Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    return true;
  }

  void Write(const Stereo& mix) {
    for (std::size_t from = 0; from < mix.size(); from += kBlock) {
      const std::size_t count = std::min(kBlock, mix.size() - from);
      // libvorbis owns this buffer, and the samples count only once vorbis_analysis_wrote is
      // called. A mix of 10000 samples goes in as 4096, 4096 and 1808.
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      std::copy_n(mix.left.begin() + static_cast<long>(from), count, buffer[0]);
      std::copy_n(mix.right.begin() + static_cast<long>(from), count, buffer[1]);
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      Drain();
    }
    // A count of zero tells libvorbis that the input is over; the Drain after it collects the last
    // blocks and the final page.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain();
  }

  const std::string& bytes() const { return bytes_; }

 private:
  // The page only points into libogg's own memory, which later calls reuse, so its bytes are
  // copied at once.
  void Append(const ogg_page& page) {
    bytes_.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    bytes_.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  }

  // Must run after each vorbis_analysis_wrote. One write may complete no block or several, and a
  // packet may stay in stream_ until a page is full.
  void Drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool started_ = false;
  std::string bytes_;
};

}  // namespace

bool WriteOggFile(const std::filesystem::path& path, const Stereo& mix, OggLoop loop, float quality,
                  std::string& error) {
  if (mix.left.size() != mix.right.size() || mix.size() == 0) {
    error = "a theme needs two channels of equal, non-zero length";
    return false;
  }
  // Encoding finishes before the file is opened, so a refused quality setting leaves an existing
  // file untouched.
  Encoder encoder;
  if (!encoder.Start(quality, loop, error)) return false;
  encoder.Write(mix);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot open " + path.string() + " for writing";
    return false;
  }
  file.write(encoder.bytes().data(), static_cast<std::streamsize>(encoder.bytes().size()));
  if (!file) {
    error = "write failed for " + path.string();
    return false;
  }
  return true;
}

}  // namespace synth
