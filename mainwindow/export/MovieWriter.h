// The comparison movie: JPEG files packed unchanged, one after the other, into the single
// 'jpeg' (Motion JPEG) video track of a QuickTime file by FFmpeg's muxer; nothing is re-encoded.
#pragma once

#include <QString>
#include <QStringList>

namespace Export {

// Writes the frames (baseline JPEG files, each shown frameMs milliseconds) as a width x height
// QuickTime movie at path, through a temporary file renamed over it, so an existing movie stays
// when anything fails. A frame that cannot be read stops the writing. False with *error set.
bool WriteJpegMovie(const QStringList& frames, const QString& path, int width, int height, int frameMs,
                    QString* error);

}  // namespace Export
