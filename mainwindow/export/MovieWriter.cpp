/*
 * Packs already written JPEG frame files into a QuickTime movie with libavformat, without
 * re-encoding them. WriteJpegMovie reserves a temporary file beside the target, writes one MJPEG
 * stream whose packets are the frame files' bytes at frameMs intervals, closes it, gives it the
 * target's or the usual permissions and renames it over the target. SOutput owns the muxer context
 * so every early return frees it, and each failure also removes the temporary file.
 */
#include "mainwindow/export/MovieWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

namespace Export {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Closes the output when avio_open has opened it and frees the context on every path out of the
// writing block.
struct SOutput {
    AVFormatContext* context = nullptr;
    ~SOutput() {
        if (!context) return;
        if (context->pb) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

}  // namespace

bool WriteJpegMovie(const QStringList& frames, const QString& path, int width, int height, int frameMs,
                    QString* error) {
    const QString cannotWrite = Tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    // An empty frame list or a non-positive size or duration is rejected before any file is
    // touched.
    if (frames.isEmpty() || width < 1 || height < 1 || width > 65535 || height > 65535 || frameMs < 1)
        return fail(cannotWrite);
    // A unique name beside the target; the muxer writes it and it is renamed over the target.
    QString temporary;
    {
        // QTemporaryFile replaces XXXXXX with a unique part; the file lies in the target's folder,
        // so the final rename stays within one folder.
        QTemporaryFile reserve(QFileInfo(path).absolutePath() + QStringLiteral("/.movie-XXXXXX.mov"));
        // Auto-remove is off so the file survives when reserve closes at the end of this block;
        // the muxer reopens it by name.
        reserve.setAutoRemove(false);
        if (!reserve.open()) return fail(cannotWrite);
        temporary = reserve.fileName();
    }
    auto removeTemporary = [&temporary] { QFile::remove(temporary); };
    const QByteArray temporaryName = QFile::encodeName(temporary);
    {
        SOutput out;
        if (avformat_alloc_output_context2(&out.context, nullptr, "mov", temporaryName.constData()) < 0 || !out.context)
            return removeTemporary(), fail(cannotWrite);
        AVStream* stream = avformat_new_stream(out.context, nullptr);
        if (!stream) return removeTemporary(), fail(cannotWrite);
        // Millisecond time base; frameMs 1000 gives an average rate of 1000 / 1000 = 1 frame per
        // second.
        stream->time_base = AVRational{1, 1000};
        stream->avg_frame_rate = AVRational{1000, frameMs};
        AVCodecParameters* par = stream->codecpar;
        par->codec_type = AVMEDIA_TYPE_VIDEO;
        par->codec_id = AV_CODEC_ID_MJPEG;
        // The QuickTime 'jpeg' sample tag, matching packets that are each one complete JPEG file.
        par->codec_tag = MKTAG('j', 'p', 'e', 'g');
        par->width = width;
        par->height = height;
        if (avio_open(&out.context->pb, temporaryName.constData(), AVIO_FLAG_WRITE) < 0)
            return removeTemporary(), fail(cannotWrite);
        if (avformat_write_header(out.context, nullptr) < 0) return removeTemporary(), fail(cannotWrite);
        for (int i = 0; i < frames.size(); ++i) {
            QFile file(frames[i]);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            // An unreadable or empty frame file stops the movie and names that file.
            if (bytes.isEmpty())
                return removeTemporary(),
                       fail(Tr("Das Bild „%1“ der Animation fehlt.").arg(QDir::toNativeSeparators(frames[i])));
            AVPacket* packet = av_packet_alloc();
            if (!packet || av_new_packet(packet, int(bytes.size())) < 0) {
                // av_packet_free also accepts the null pointer left by a failed allocation.
                av_packet_free(&packet);
                return removeTemporary(), fail(cannotWrite);
            }
            memcpy(packet->data, bytes.constData(), size_t(bytes.size()));
            packet->stream_index = stream->index;
            // Timestamps are rescaled into the stream's time base as it stands after the header,
            // which the muxer may have changed. Example: frame 3 at 1000 ms starts at 3000 ms and
            // lasts 1000 ms.
            packet->pts = packet->dts = av_rescale_q(int64_t(i) * frameMs, AVRational{1, 1000}, stream->time_base);
            packet->duration = av_rescale_q(frameMs, AVRational{1, 1000}, stream->time_base);
            // Each packet is a whole JPEG picture, so each is marked as a keyframe.
            packet->flags |= AV_PKT_FLAG_KEY;
            const int written = av_write_frame(out.context, packet);
            av_packet_free(&packet);
            if (written < 0) return removeTemporary(), fail(cannotWrite);
        }
        // The trailer and an explicit close come before the rename so a write error at the end is
        // caught; SOutput's destructor would close without checking.
        if (av_write_trailer(out.context) < 0) return removeTemporary(), fail(cannotWrite);
        if (avio_closep(&out.context->pb) < 0) return removeTemporary(), fail(cannotWrite);
    }
    // The reserved name was private (0600); the movie gets the usual access of a new file, or
    // keeps that of the file it replaces.
    const QFileDevice::Permissions usual = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporary, QFileInfo::exists(path) ? QFile::permissions(path) : usual);
    // The target is replaced only once the whole movie is written and closed; a failed rename
    // removes the temporary file.
    if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        return removeTemporary(), fail(cannotWrite);
    return true;
}

}  // namespace Export
