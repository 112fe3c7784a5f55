#pragma once

// Owners of OpenGL objects. Only the sources of this folder include this header.

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace starwake {

class Mesh;

/// The base of whatever lives in the OpenGL context. Assets may outlive the window; their objects have then
/// gone with its context and are made again for the next.
class GpuObject {
public:
    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;

    static void contextClosed() { ++currentContext_; }
    bool isAlive() const { return context_ == currentContext_; }

private:
    static inline int currentContext_ = 0;
    int context_ = currentContext_;
};

class GpuProgram : public GpuObject {
public:
    /// Each stage is given as pieces of source, without the version line. Throws when it does not compile.
    GpuProgram(std::initializer_list<std::string_view> vertex,
               std::initializer_list<std::string_view> fragment);
    ~GpuProgram();

    void use() const { glUseProgram(name_); }
    void set(const char* uniform, float value) const { glUniform1f(locate(uniform), value); }
    void set(const char* uniform, Vec3 value) const { glUniform3fv(locate(uniform), 1, &value.x); }
    void set(const char* uniform, Color value) const { glUniform4fv(locate(uniform), 1, &value.r); }
    void set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint locate(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

class GpuBuffer : public GpuObject {
public:
    explicit GpuBuffer(GLenum target) : target_(target) { glGenBuffers(1, &name_); }
    ~GpuBuffer();

    void bind() const { glBindBuffer(target_, name_); }
    /// Leaves the buffer bound.
    template <class Items>
    void fill(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        bind();
        glBufferData(target_, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items),
                     usage);
    }

private:
    GLenum target_;
    GLuint name_ = 0;
};

/// A vertex array object: how the buffers feed a program's inputs.
class GpuLayout : public GpuObject {
public:
    GpuLayout() { glGenVertexArrays(1, &name_); }
    ~GpuLayout();

    void bind() const { glBindVertexArray(name_); }

    struct Input {
        int parts;
        GLenum type = GL_FLOAT;  // or GL_UNSIGNED_BYTE, which reads as 0 to 1
    };
    /// Declares inputs that lie one after the other in the buffer's items.
    void feed(const GpuBuffer& buffer, int firstLocation, std::initializer_list<Input> inputs,
              bool perInstance = false);

private:
    GLuint name_ = 0;
};

/// Triangles that are sent anew for each use.
class GpuStream {
public:
    explicit GpuStream(std::initializer_list<GpuLayout::Input> inputs);

    template <class Vertices>
    void send(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        layout_.bind();
        vertices_.fill(vertices);
        indices_.fill(indices);
    }

private:
    GpuLayout layout_;
    GpuBuffer vertices_{GL_ARRAY_BUFFER};
    GpuBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
};

class GpuMesh : public GpuObject {
public:
    explicit GpuMesh(const Mesh& mesh);
    static GpuMesh& of(const Mesh& mesh);

    GpuLayout layout;
    GpuBuffer instances{GL_ARRAY_BUFFER};

private:
    GpuBuffer vertices_{GL_ARRAY_BUFFER};
    GpuBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
};

class GpuTexture : public GpuObject {
public:
    GpuTexture(int width, int height);
    ~GpuTexture();

    /// Uploads what has been written to the texture since its last use, and binds it.
    static GpuTexture& bind(Texture& texture);

    /// Makes it what is drawn to, and read from.
    void drawInto();
    GLuint frameBuffer();
    /// In the order of its rows in memory.
    Pixels read();

private:
    int width_;
    int height_;
    GLuint name_ = 0;
    GLuint frameBuffer_ = 0;
};

/// Colour and depth for a camera to draw into, with several samples a pixel for smooth edges.
class GpuCanvas : public GpuObject {
public:
    GpuCanvas(glm::ivec2 size, int samples);
    ~GpuCanvas();

    void drawInto() const;
    /// Averages the samples into a texture of the same size.
    void copyTo(GpuTexture& texture) const;

    const glm::ivec2 size;
    const int samples;

private:
    GLuint frameBuffer_ = 0;
    GLuint stores_[2] = {};
};

}  // namespace starwake
