/*
 * Pairs three GLib release functions with unique_ptr, so ownership ends with the scope on every
 * return path. Each pointer adopts the reference or block it is given and adds none.
 */
#pragma once
// Owning pointer for GObject-derived instances.

#include <glib-object.h>

#include <memory>

namespace dravolin::shell {

struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object) g_object_unref(object);
    }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

struct GErrorFree {
    void operator()(GError* error) const {
        if (error) g_error_free(error);
    }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace dravolin::shell
