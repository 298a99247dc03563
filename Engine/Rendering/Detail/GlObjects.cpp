/*
 * Wraps GL object creation for programs and textures, and caches textures by content file. On a
 * miss, TextureCache::Get reads a PixelImage, uploads it through MakeTexture and records the
 * result in two maps: one from file name to texture, the other from texture to pixel size. The
 * second map also serves as the list of textures the cache owns. A GL context must be current for
 * every call that creates or deletes objects.
 */
#include "Engine/Rendering/Detail/GlObjects.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/PixelImage.h"

namespace Engine::Detail {

namespace {

GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("a built-in shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertex, const char* fragment) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only flagged here; GL frees it once the program that holds it is
  // deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("a built-in shader does not link: ") + log);
  }
  return program;
}

GLuint MakeTexture(const PixelImage& image, bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  // Runs after the upload because the smaller levels are computed from level 0; the mipmap filter
  // needs them for the texture to be complete.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

GLuint TextureCache::Get(const std::string& file, GLuint fallback) {
  if (file.empty()) return fallback;
  if (const auto found = _byFile.find(file); found != _byFile.end()) return found->second;
  GLuint texture = fallback;
  try {
    const PixelImage image = PixelImage::ReadFile(_contentDir / file);
    texture = MakeTexture(image, _mipmaps);
    _sizes[texture] = {static_cast<float>(image.Width()), static_cast<float>(image.Height())};
  } catch (const std::exception& error) {
    Log::Warning("{}; what uses it is drawn in its colour alone", error.what());
  }
  // Failures are stored too, so a bad file is neither read nor warned about again, and later calls
  // get the fallback passed the first time.
  _byFile.emplace(file, texture);
  return texture;
}

glm::vec2 TextureCache::PixelSize(GLuint texture) const {
  const auto found = _sizes.find(texture);
  return found != _sizes.end() ? found->second : glm::vec2(1.0f);
}

void TextureCache::Release() {
  // The fallback is never entered in _sizes, so this loop leaves it alone.
  for (auto& [texture, _] : _sizes) glDeleteTextures(1, &texture);
  _sizes.clear();
  _byFile.clear();
}

}  // namespace Engine::Detail
