/*
 * Creates, fills and frees the OpenGL objects behind programs, buffers, vertex layouts, meshes,
 * textures and canvases. GpuMesh::of() and GpuTexture::bind() make the GPU side of an asset on
 * first use, and again once isAlive() says that its context has closed. A camera's picture goes
 * from a multisampled GpuCanvas through copyTo() into a GpuTexture, whose read() can bring it back
 * to memory. Most calls leave their object bound, so the order of the binds matters throughout.
 */
#include "engine/render/Gl.h"

#include "engine/render/Mesh.h"

namespace starwake {
namespace {

GLuint compile(GLenum stage, std::initializer_list<std::string_view> pieces) {
    // The version line must come first in a shader's source, so it is set here and not in the
    // pieces. Fragment shaders have no default precision for floats in GLSL ES, hence the second
    // line.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view piece : pieces) source += piece;
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char report[1024] = {};
    glGetShaderInfoLog(shader, sizeof report, nullptr, report);
    fail("A shader does not compile: {0}", report);
}

}  // namespace

GpuProgram::GpuProgram(std::initializer_list<std::string_view> vertex,
                       std::initializer_list<std::string_view> fragment)
    : name_(glCreateProgram()) {
    for (const GLuint shader : {compile(GL_VERTEX_SHADER, vertex), compile(GL_FRAGMENT_SHADER, fragment)}) {
        glAttachShader(name_, shader);
        // This only marks the shader for deletion: while attached it lives on, and it goes
        // together with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char report[1024] = {};
    glGetProgramInfoLog(name_, sizeof report, nullptr, report);
    fail("A shader does not link: {0}", report);
}

GpuProgram::~GpuProgram() {
    // Names are numbers that belong to one context. After a new context has opened, the same
    // number may stand for another object, which this would delete.
    if (isAlive()) glDeleteProgram(name_);
}

GpuBuffer::~GpuBuffer() {
    if (isAlive()) glDeleteBuffers(1, &name_);
}

GpuLayout::~GpuLayout() {
    if (isAlive()) glDeleteVertexArrays(1, &name_);
}

// Items are interleaved and tightly packed. The mesh's {{3}, {4}, {4}} gives a stride of 12 + 16 +
// 16 = 44 bytes, with inputs at offsets 0, 12 and 28 and at locations 0, 1 and 2.
void GpuLayout::feed(const GpuBuffer& buffer, int firstLocation, std::initializer_list<Input> inputs,
                     bool perInstance) {
    const auto sizeOf = [](Input input) { return input.parts * (input.type == GL_FLOAT ? 4 : 1); };
    int stride = 0;
    for (const Input input : inputs) stride += sizeOf(input);
    // Both binds must come before the loop: the attribute calls write into the bound vertex array
    // and remember the buffer bound at that moment.
    bind();
    buffer.bind();
    GLuint location = firstLocation;
    std::uintptr_t offset = 0;
    for (const Input input : inputs) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a byte of 255 arrives as 1.
        glVertexAttribPointer(location, input.parts, input.type, input.type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, perInstance ? 1 : 0);
        offset += sizeOf(input);
    }
}

GpuStream::GpuStream(std::initializer_list<GpuLayout::Input> inputs) {
    layout_.feed(vertices_, 0, inputs);
}

// The index buffer's binding is recorded in whichever vertex array is bound. feed() has left
// `layout` bound, so indices_.fill() attaches the indices to it; filled before feed(), they would
// not belong to this layout.
GpuMesh::GpuMesh(const Mesh& mesh) {
    layout.feed(vertices_, 0, {{3}, {4}, {4}});
    layout.feed(instances, 3, {{4}, {4}, {4}, {4}, {4}, {4}}, true);
    vertices_.fill(mesh.vertices, GL_STATIC_DRAW);
    indices_.fill(mesh.indices, GL_STATIC_DRAW);
}

GpuMesh& GpuMesh::of(const Mesh& mesh) {
    // A mesh can outlive its context. The stale object is then replaced, and its destructors leave
    // OpenGL alone because isAlive() is false for them.
    if (!mesh.gpu || !mesh.gpu->isAlive()) mesh.gpu = std::make_shared<GpuMesh>(mesh);
    return *mesh.gpu;
}

GpuTexture::GpuTexture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Cleared in strips: asking the system for a blank of the whole size takes far longer than copying.
    constexpr int stripHeight = 16;
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(width) * stripHeight * 4);
    for (int y = 0; y < height; y += stripHeight) {
        // The last strip may be lower than the others: a height of 40 is cleared in rows 0 to 15,
        // 16 to 31 and 32 to 39.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(stripHeight, height - y), GL_RGBA,
                        GL_UNSIGNED_BYTE, blank.data());
    }
    // The default filter expects mipmaps. With only level 0 present, the texture would count as
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    if (!isAlive()) return;
    // The framebuffer may never have been made; OpenGL ignores the name 0 here.
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteTextures(1, &name_);
}

GpuTexture& GpuTexture::bind(Texture& texture) {
    if (!texture.gpu_ || !texture.gpu_->isAlive()) {
        texture.gpu_ = std::make_shared<GpuTexture>(texture.width(), texture.height());
    }
    glBindTexture(GL_TEXTURE_2D, texture.gpu_->name_);
    // Taking the patches out of the texture means that each is uploaded once. They go up in their
    // stored order, so where two overlap the later one wins.
    for (const auto& [x, y, pixels] : std::exchange(texture.patches_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }
    return *texture.gpu_;
}

// Made on first demand, as many textures are only sampled. Just the first call binds it, so
// callers must bind the result themselves.
GLuint GpuTexture::frameBuffer() {
    if (frameBuffer_ == 0) {
        glGenFramebuffers(1, &frameBuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    }
    return frameBuffer_;
}

void GpuTexture::drawInto() {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer());
    glViewport(0, 0, width_, height_);
}

Pixels GpuTexture::read() {
    Pixels pixels{width_, height_};
    pixels.bytes.resize(static_cast<std::size_t>(width_) * height_ * 4);
    // GL_FRAMEBUFFER covers reading as well as drawing, so this also selects the source of
    // glReadPixels. The binding and the viewport stay changed afterwards.
    drawInto();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

GpuCanvas::GpuCanvas(glm::ivec2 size, int samples) : size(size), samples(samples) {
    constexpr GLenum formats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    constexpr GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glGenFramebuffers(1, &frameBuffer_);
    glGenRenderbuffers(2, stores_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, stores_[i]);
        // Both stores need the same number of samples, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, formats[i], size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER, stores_[i]);
    }
}

GpuCanvas::~GpuCanvas() {
    if (!isAlive()) return;
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteRenderbuffers(2, stores_);
}

void GpuCanvas::drawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glViewport(0, 0, size.x, size.y);
}

void GpuCanvas::copyTo(GpuTexture& texture) const {
    // The order matters: drawInto() binds the texture for drawing and for reading, then the next
    // line puts the canvas in place for reading alone. The other way round, the texture would be
    // copied onto itself.
    texture.drawInto();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace starwake
