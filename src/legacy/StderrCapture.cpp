#include "legacy/StderrCapture.h"

#include <QByteArray>
#include <QSet>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The descriptor calls, as the C runtime of each system names them.
#ifdef _WIN32
int duplicate(int fd) { return _dup(fd); }
int duplicateOnto(int fd, int onto) { return _dup2(fd, onto); }
void closeFd(int fd) { _close(fd); }
int descriptor(std::FILE* file) { return _fileno(file); }
#else
int duplicate(int fd) { return dup(fd); }
int duplicateOnto(int fd, int onto) { return dup2(fd, onto); }
void closeFd(int fd) { close(fd); }
int descriptor(std::FILE* file) { return fileno(file); }
#endif

std::mutex& captureMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Enough for every line a reader would want; a file the library fills with the same
// warning for each of its pages is not read to its end.
constexpr long kMaxBytes = 256 * 1024;

constexpr int kStderr = 2;

}  // namespace

StderrCapture::StderrCapture()
    : m_lock(captureMutex())
{
    m_file = std::tmpfile();
    redirect();
}

void StderrCapture::redirect()
{
    if (!m_file || m_active)
        return;
    std::fflush(stderr);
    // A process started without standard error has none to put back (-1): it is closed again.
    m_saved = duplicate(kStderr);
    if (duplicateOnto(descriptor(m_file), kStderr) < 0) {
        if (m_saved >= 0)
            closeFd(m_saved);
        m_saved = -1;
        return;
    }
    m_active = true;
}

StderrCapture::~StderrCapture()
{
    restore();
    if (m_file)
        std::fclose(m_file);
}

void StderrCapture::restore()
{
    if (!m_active)
        return;
    m_active = false;
    std::fflush(stderr);
    if (m_saved >= 0) {
        duplicateOnto(m_saved, kStderr);
        closeFd(m_saved);
        m_saved = -1;
    } else {
        closeFd(kStderr);
    }
}

QStringList StderrCapture::lines()
{
    if (!m_file)
        return {};
    restore();
    QByteArray written(kMaxBytes, Qt::Uninitialized);
    std::rewind(m_file);
    written.resize(qsizetype(std::fread(written.data(), 1, size_t(kMaxBytes), m_file)));
    std::fclose(m_file);
    m_file = nullptr;
    QStringList result;
    QSet<QString> seen;
    for (const QByteArray& raw : written.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        if (line.isEmpty() || seen.contains(line))
            continue;
        seen.insert(line);
        result.append(line);
        if (result.size() == kMaxLines)
            break;
    }
    return result;
}
