// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program run under callgrind, it asks callgrind to dump its
// counts when the program sends a window's picture to the X server: the first
// time a picture of at least PAINTPROBE_FIRST pixels (default 1000x800) goes,
// which for a maximised window is its first paint; and, after each SIGUSR1,
// which dumps at once, the next time one of at least PAINTPROBE_NEXT pixels
// (default 600x400) goes. Each dump is noted as one line in the file named by
// PAINTPROBE_MARKS, for the harness to wait on; PAINTPROBE_LOG=1 prints every
// picture sent on stderr.
//
// Qt's xcb backing store sends its image with xcb_shm_put_image, or with
// xcb_put_image where shared memory is not to be had; GTK 2 paints into a
// pixmap on the server and copies it to the window with XCopyArea. The
// prototypes are written out here so that only valgrind's headers are needed.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

typedef struct xcb_connection_t xcb_connection_t;
typedef struct
{
    unsigned int sequence;
} xcb_void_cookie_t;
typedef struct _XDisplay Display;
typedef unsigned long Drawable;
typedef void *GC;

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, uint32_t drawable, uint32_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset);
xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, uint32_t drawable, uint32_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y,
                                uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t *data);
int XCopyArea(Display *display, Drawable src, Drawable dest, GC gc, int src_x, int src_y,
              unsigned int width, unsigned int height, int dest_x, int dest_y);

struct size
{
    unsigned width;
    unsigned height;
};

static struct size first = {1000, 800};
static struct size next = {600, 400};
static int logging;
static atomic_int first_done;
static atomic_int next_armed;

static struct size size_from(const char *name, struct size fallback)
{
    const char *text = getenv(name);
    struct size read;
    if (text && sscanf(text, "%ux%u", &read.width, &read.height) == 2)
        return read;
    return fallback;
}

// One line appended to the marks file; write() alone, so that it is safe in
// the signal handler too.
static void mark(const char *line)
{
    const char *path = getenv("PAINTPROBE_MARKS");
    if (!path)
        return;
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t written = write(fd, line, strlen(line));
    (void)written;
    close(fd);
}

static void dump_on_signal(int signal)
{
    (void)signal;
    CALLGRIND_DUMP_STATS_AT("signal");
    atomic_store(&next_armed, 1);
    mark("signal\n");
}

__attribute__((constructor)) static void set_up(void)
{
    first = size_from("PAINTPROBE_FIRST", first);
    next = size_from("PAINTPROBE_NEXT", next);
    const char *log = getenv("PAINTPROBE_LOG");
    logging = log && strcmp(log, "1") == 0;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = dump_on_signal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, NULL);
}

static void sent(const char *how, unsigned width, unsigned height)
{
    if (logging)
        fprintf(stderr, "paintprobe: %s %ux%u\n", how, width, height);
    if (width >= first.width && height >= first.height && !atomic_exchange(&first_done, 1)) {
        CALLGRIND_DUMP_STATS_AT("first paint");
        mark("first\n");
    } else if (width >= next.width && height >= next.height && atomic_exchange(&next_armed, 0)) {
        CALLGRIND_DUMP_STATS_AT("next paint");
        mark("next\n");
    }
}

// The wrapped function's own library: the next in the global search order, or,
// where the program loaded it with a plugin (Qt's xcb platform plugin, opened
// with RTLD_LOCAL), that library as already loaded.
static void *real(const char *name, const char *library)
{
    void *function = dlsym(RTLD_NEXT, name);
    if (!function) {
        void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            function = dlsym(handle, name);
    }
    if (!function) {
        fprintf(stderr, "paintprobe: no %s to wrap\n", name);
        abort();
    }
    return function;
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, uint32_t drawable, uint32_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    static xcb_void_cookie_t (*forward)(xcb_connection_t *, uint32_t, uint32_t, uint16_t, uint16_t,
                                        uint16_t, uint16_t, uint16_t, uint16_t, int16_t, int16_t,
                                        uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    // Written through a void pointer, as POSIX has dlsym's result taken.
    if (!forward)
        *(void **)&forward = real("xcb_shm_put_image", "libxcb-shm.so.0");
    xcb_void_cookie_t cookie = forward(c, drawable, gc, total_width, total_height, src_x, src_y,
                                       src_width, src_height, dst_x, dst_y, depth, format,
                                       send_event, shmseg, offset);
    sent("xcb_shm_put_image", src_width, src_height);
    return cookie;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, uint32_t drawable, uint32_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y,
                                uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t *data)
{
    static xcb_void_cookie_t (*forward)(xcb_connection_t *, uint8_t, uint32_t, uint32_t, uint16_t,
                                        uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint32_t,
                                        const uint8_t *);
    if (!forward)
        *(void **)&forward = real("xcb_put_image", "libxcb.so.1");
    xcb_void_cookie_t cookie = forward(c, format, drawable, gc, width, height, dst_x, dst_y,
                                       left_pad, depth, data_len, data);
    sent("xcb_put_image", width, height);
    return cookie;
}

int XCopyArea(Display *display, Drawable src, Drawable dest, GC gc, int src_x, int src_y,
              unsigned int width, unsigned int height, int dest_x, int dest_y)
{
    static int (*forward)(Display *, Drawable, Drawable, GC, int, int, unsigned, unsigned, int,
                          int);
    if (!forward)
        *(void **)&forward = real("XCopyArea", "libX11.so.6");
    const int result = forward(display, src, dest, gc, src_x, src_y, width, height, dest_x, dest_y);
    sent("XCopyArea", width, height);
    return result;
}
