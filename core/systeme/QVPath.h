// Path operations that the rest of the program uses instead of calling the system directly.
//
// Paths are Linux paths with "/" as delimiter. Every operation that takes a path also accepts
// "\" as a delimiter (paths written by the Windows editions of the product, settings files,
// exchange files): it is read as "/". Results always use "/". An absolute path (beginning
// with a delimiter) plays the part of a path that carries a drive.
#pragma once

#include <filesystem>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

constexpr char16_t PathDelim = u'/';

class TPath : public TClasseNonInstanciable {
 public:
  // The folder and the name joined with one delimiter; the name alone when the folder is
  // empty or the name is absolute. With AExpand, made absolute against the current folder.
  static String Make(const String& ADirectory, const String& AFileName, bool AExpand = false);
  // A file or a folder exists there (links followed).
  static bool Exists(const String& APath);
  // Wildcard comparison ("?" one character, "*" any run) without regard to case; either side
  // may hold wildcards. Both absolute forms are compared when both have a folder part, else
  // both names.
  static bool Correspondent(const String& APath1, const String& APath2);
  // Expands references to environment variables: the Windows form %NOM% (still found in
  // settings written by the Windows editions) and the shell forms $NOM and ${NOM}. A reference
  // to an undefined variable stays as written.
  static String SubstituerVariablesDEnvironnement(const String& APath);
  // $TMPDIR, or /tmp, ending with a delimiter.
  static String RepertoireTemporaire();
};

// The full path of the running program, read at the first call; empty when the system does not
// give it.
String CheminExecutable();

// Pure text operations on paths, with either delimiter.
bool EstDelimiteur(char16_t C);
// Up to and including the last delimiter; empty when there is none.
String ExtractFilePath(StringView APath);
// After the last delimiter.
String ExtractFileName(StringView APath);
// The name's extension with its dot; empty when the name has none.
String ExtractFileExt(StringView APath);
// The path with the name's extension replaced by AExtension (given with its dot).
String ChangeFileExt(StringView APath, StringView AExtension);
String IncludeTrailingPathDelimiter(StringView APath);
// The absolute form against the current folder, "." and ".." resolved on the text.
String ExpandFileName(StringView APath);

// The full path of ARelatif below the folder ARacine, or empty when ARelatif may not name a
// file there: empty, absolute (or naming a drive), holding a ".." component, naming the root
// itself, or resolving outside the root once the links on its way are followed. The result is
// the name as it will be used, not its resolved form: a link at its end stays the link, so that
// deleting or replacing it touches the link. Both delimiters are read in ARelatif. This is the
// one check that a name received from a client, a record or a request stays in its folder.
String CheminContenuDansRacine(const String& ARacine, const String& ARelatif);

namespace detail {
// "\" read as "/".
String NormaliserDelimiteurs(StringView APath);
// "/" written "\", as the Windows editions store relative paths.
String DelimiteursInverses(StringView APath);
// The system path (UTF-8) of a path given with either delimiter, and back.
std::filesystem::path CheminSysteme(StringView APath);
String DepuisCheminSysteme(const std::filesystem::path& AChemin);
// Upper case of a name for comparisons without regard to case (ASCII and Latin letters).
String MajusculesNom(StringView ANom);
bool MemeNomSansCasse(StringView A, StringView B);
// A name against a listing mask ("*.vlt", "base?.*"), without regard to case; a mask ending
// in ".*" also takes the names that have no extension, so "*.*" takes every name.
bool CorrespondMasque(StringView ANom, StringView AMasque);
}  // namespace detail

}  // namespace qv
