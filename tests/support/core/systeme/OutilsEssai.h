// Small helpers shared by tests: a String as UTF-8, a path as a String, a file written whole,
// a file read whole, the text a memory traceur holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/Flux.h"
#include "core/systeme/Trace.h"
#include "core/base/Unicode.h"

namespace qv::essai {

inline std::string T(const String& ATexte) { return StringVersUtf8(ATexte); }

// Runs F, expects an exception of type E, and returns its message.
template <class E, class F>
String MessageDe(F&& AFonction) {
  try {
    AFonction();
  } catch (const E& Ex) {
    return Ex.Message();
  }
  ADD_FAILURE() << "aucune exception levée";
  return {};
}

inline String Chemin(const std::filesystem::path& AChemin) { return Utf8VersString(AChemin.string()); }

inline void EcrireFichier(const std::filesystem::path& AChemin, std::string_view AOctets) {
  TFileStream F(Chemin(AChemin), fmCreate);
  if (!AOctets.empty()) F.WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
}

inline std::string LireFichier(const std::filesystem::path& AChemin) {
  TMemoryStream M;
  M.LoadFromFile(Chemin(AChemin));
  return std::string(M.Octets().begin(), M.Octets().end());
}

inline String TexteTrace(TCustomTraceur& ATraceur) {
  auto* M = dynamic_cast<TMemoryStream*>(ATraceur.Stream());
  return M ? Utf8VersString(std::string_view(reinterpret_cast<const char*>(M->Memory()), M->Octets().size())) : String();
}

}  // namespace qv::essai
