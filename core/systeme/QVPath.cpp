/*
 * Handles paths as UTF-16 text with either delimiter, and turns to std::filesystem where the disk
 * or the current folder matters. The Extract functions share one search for the last delimiter.
 * CheminSysteme and DepuisCheminSysteme convert between program text and UTF-8 system paths,
 * normalising delimiters on the way in. There are two wildcard comparisons: CorrespondMasque tests
 * a name against a mask through Globe, while TPath::Correspondent accepts wildcards on both sides
 * and has its own two-way scan. Filesystem errors are collected in error codes and become an
 * empty, false or purely textual result instead of an exception.
 */
#include "core/systeme/QVPath.h"

#include "core/base/Collation.h"

#include <cstdlib>
#include <system_error>

#include "core/base/Unicode.h"

namespace qv {

namespace {

String VariableEnvironnement(const String& ANom, bool& ADefinie) {
  // A variable that is set but empty differs from one that is not set: ADefinie is true for the
  // first, so its reference is replaced by nothing, while the second leaves the reference as
  // written.
  const char* Valeur = std::getenv(StringVersUtf8(ANom).c_str());
  ADefinie = Valeur != nullptr;
  return Valeur ? Utf8VersString(Valeur) : String();
}

// ASCII letters and the underscore only; an accented letter ends a $NOM reference, and a digit
// cannot start one.
bool EstDebutNomShell(char16_t C) { return C == u'_' || (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'); }
bool EstSuiteNomShell(char16_t C) { return EstDebutNomShell(C) || (C >= u'0' && C <= u'9'); }

// Two characters of a wildcard comparison match when equal or when either is "?".
bool CaracteresCorrespondent(char16_t A, char16_t B) { return A == B || A == u'?' || B == u'?'; }

// Greedy match that remembers the last star alone: Etoile is its index in the mask, Reprise the
// index in the name where the text after it was last tried. No recursion is needed, because a
// later star makes going back to an earlier one pointless.
bool Globe(StringView ANom, StringView AMasque) {
  size_t I = 0, J = 0, Etoile = StringView::npos, Reprise = 0;
  while (I < ANom.size()) {
    if (J < AMasque.size() && (AMasque[J] == u'?' || AMasque[J] == ANom[I])) {
      ++I;
      ++J;
    } else if (J < AMasque.size() && AMasque[J] == u'*') {
      Etoile = J++;
      Reprise = I;
    } else if (Etoile != StringView::npos) {
      // On a mismatch the last star takes one more character and the rest of the mask is tried
      // again. "abcbd" against "a*bd": "b" matches at 1, "c" fails against "d", the retries start
      // at 2 and then at 3, where "bd" matches.
      J = Etoile + 1;
      I = ++Reprise;
    } else {
      return false;
    }
  }
  while (J < AMasque.size() && AMasque[J] == u'*') ++J;
  // The name is used up, so the mask must be too, apart from trailing stars, which match an empty
  // run.
  return J == AMasque.size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Text operations

bool EstDelimiteur(char16_t C) { return C == u'/' || C == u'\\'; }

static size_t DernierDelimiteur(StringView APath) {
  for (size_t I = APath.size(); I > 0; --I)
    if (EstDelimiteur(APath[I - 1])) return I - 1;
  return StringView::npos;
}

String ExtractFilePath(StringView APath) {
  const size_t P = DernierDelimiteur(APath);
  return P == StringView::npos ? String() : String(APath.substr(0, P + 1));
}

String ExtractFileName(StringView APath) {
  const size_t P = DernierDelimiteur(APath);
  return String(P == StringView::npos ? APath : APath.substr(P + 1));
}

String ExtractFileExt(StringView APath) {
  const String Nom = ExtractFileName(APath);
  // The last dot counts: "a.tar.gz" gives ".gz". A name that begins with its sole dot, such as
  // ".profile", is all extension.
  const size_t P = Nom.rfind(u'.');
  return P == String::npos ? String() : Nom.substr(P);
}

String ChangeFileExt(StringView APath, StringView AExtension) {
  // Debut is where the name starts; a dot before it belongs to a folder. For "/a.b/c", Debut is 5
  // and the last dot is at 2, so ".txt" is appended and gives "/a.b/c.txt".
  const size_t Debut = APath.size() - ExtractFileName(APath).size();
  const size_t P = APath.rfind(u'.');
  String R(P != StringView::npos && P >= Debut ? APath.substr(0, P) : APath);
  R += AExtension;
  return R;
}

String IncludeTrailingPathDelimiter(StringView APath) {
  String R(APath);
  // An empty path becomes "/", the root, so callers must test for an empty folder first, as Make
  // does. An existing trailing "\" is kept as it is.
  if (R.empty() || !EstDelimiteur(R.back())) R += PathDelim;
  return R;
}

String ExpandFileName(StringView APath) {
  if (APath.empty()) return {};
  std::error_code Erreur;
  std::filesystem::path Absolu = std::filesystem::absolute(detail::CheminSysteme(APath), Erreur);
  // Without a usable current folder the path comes back with its delimiters normalised but
  // possibly still relative.
  if (Erreur) return detail::NormaliserDelimiteurs(APath);
  return detail::DepuisCheminSysteme(Absolu.lexically_normal());
}

String CheminContenuDansRacine(const String& ARacine, const String& ARelatif) {
  namespace fs = std::filesystem;
  if (ARacine.empty() || ARelatif.empty()) return {};
  const fs::path Relatif = detail::CheminSysteme(ARelatif);
  if (Relatif.has_root_path() || Relatif.has_root_name()) return {};
  // Refused on the components as given, before lexically_normal can remove them: "a/../b" is
  // rejected even though it would end below the root.
  for (const fs::path& Partie : Relatif)
    if (Partie == "..") return {};
  std::error_code Erreur;
  // weakly_canonical resolves the part that exists and keeps the rest as text, so the root need
  // not exist yet. Its links must be resolved here, since Resolu is compared with it.
  const fs::path Racine = fs::weakly_canonical(fs::absolute(detail::CheminSysteme(ARacine), Erreur), Erreur);
  if (Erreur) return {};
  // The name as it will be used, and its resolved form: both must be strictly below the root.
  const fs::path Nom = (Racine / Relatif).lexically_normal();
  const fs::path Resolu = fs::weakly_canonical(Nom, Erreur);
  if (Erreur) return {};
  // Compares whole components, not characters: from "/data", "/data2/x" is "../data2/x" and is
  // refused, which a prefix test would accept. "." means the root itself, and an empty result
  // means that no relative path exists.
  const auto Dessous = [&Racine](const fs::path& AChemin) {
    const fs::path R = AChemin.lexically_relative(Racine);
    return !R.empty() && R != "." && *R.begin() != "..";
  };
  if (!Dessous(Nom) || !Dessous(Resolu)) return {};
  return detail::DepuisCheminSysteme(Nom);
}

String CheminExecutable() {
  // Read once: the running program's file does not move, and a file replaced or removed under
  // the process keeps, here, the path it was started from (the link then names it "(deleted)").
  static const String LChemin = [] {
    std::error_code Erreur;
    const std::filesystem::path Programme = std::filesystem::read_symlink("/proc/self/exe", Erreur);
    // A failure is remembered too: the initialiser runs once, so the empty string is then returned
    // for the rest of the run.
    return Erreur ? String() : detail::DepuisCheminSysteme(Programme);
  }();
  return LChemin;
}

// ---------------------------------------------------------------------------------------------
// Platform layer

namespace detail {

String NormaliserDelimiteurs(StringView APath) {
  String R(APath);
  // Replaces one character by one, so lengths and indexes are unchanged.
  for (auto& C : R)
    if (C == u'\\') C = PathDelim;
  return R;
}

String DelimiteursInverses(StringView APath) {
  String R(APath);
  for (auto& C : R)
    if (C == PathDelim) C = u'\\';
  return R;
}

std::filesystem::path CheminSysteme(StringView APath) {
  // Since "\" is turned into "/" here, a Linux file whose name really contains "\" cannot be
  // reached through this function.
  return std::filesystem::path(StringVersUtf8(NormaliserDelimiteurs(APath)));
}

String DepuisCheminSysteme(const std::filesystem::path& AChemin) { return Utf8VersString(AChemin.native()); }

String MajusculesNom(StringView ANom) { return MajusculesFr(ANom); }

// The names upper-cased as MajusculesNom does, compared without the copies when both are ASCII.
bool MemeNomSansCasse(StringView A, StringView B) { return MemesMajusculesFr(A, B); }

bool CorrespondMasque(StringView ANom, StringView AMasque) {
  const String Nom = MajusculesNom(ANom);
  const String Masque = MajusculesNom(AMasque);
  if (Globe(Nom, Masque)) return true;
  // The size test comes first because the subtraction would wrap on a shorter mask.
  const bool FinEtoile = Masque.size() >= 2 && Masque.compare(Masque.size() - 2, 2, u".*") == 0;
  // "base1" against "base?.*" fails the first match for lack of a dot, then matches "BASE?". The
  // test for a dot in the name keeps "a.b" from matching "a.b.*" this way.
  return FinEtoile && Nom.find(u'.') == String::npos && Globe(Nom, StringView(Masque).substr(0, Masque.size() - 2));
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------

String TPath::Make(const String& ADirectory, const String& AFileName, bool AExpand) {
  const String Dossier = detail::NormaliserDelimiteurs(ADirectory);
  const String Nom = detail::NormaliserDelimiteurs(AFileName);
  String R;
  // The names are already normalised, so testing for "/" also catches a name beginning with "\".
  // An empty name leaves the folder with a trailing delimiter.
  if (Dossier.empty() || (!Nom.empty() && Nom.front() == PathDelim))
    R = Nom;
  else
    R = IncludeTrailingPathDelimiter(Dossier) + Nom;
  return AExpand ? ExpandFileName(R) : R;
}

bool TPath::Exists(const String& APath) {
  if (APath.empty()) return false;
  std::error_code Erreur;
  // With the error code, a failed query, for instance through an unreadable folder, answers false
  // as a missing file does.
  return std::filesystem::exists(detail::CheminSysteme(APath), Erreur);
}

bool TPath::Correspondent(const String& APath1, const String& APath2) {
  String A = detail::NormaliserDelimiteurs(APath1);
  String B = detail::NormaliserDelimiteurs(APath2);
  // A folder part on one side alone is ignored: "rep/x.txt" corresponds to "X.TXT".
  if (!ExtractFilePath(A).empty() && !ExtractFilePath(B).empty()) {
    A = ExpandFileName(A);
    B = ExpandFileName(B);
  } else {
    A = ExtractFileName(A);
    B = ExtractFileName(B);
  }
  A = detail::MajusculesNom(A);
  B = detail::MajusculesNom(B);

  // Forward, over the shorter length, until a star on either side.
  const size_t Commun = std::min(A.size(), B.size());
  // Arret is the first index not settled by the forward scan: the first star, or the shorter
  // length when there is none.
  size_t Arret = Commun;
  bool Etoile = false;
  for (size_t I = 0; I < Commun; ++I) {
    if (A[I] == u'*' || B[I] == u'*') {
      Arret = I;
      Etoile = true;
      break;
    }
    if (!CaracteresCorrespondent(A[I], B[I])) return false;
  }
  if (!Etoile && A.size() == B.size()) return true;

  // Backward, from both ends down to the stopping point, until a star on either side.
  std::ptrdiff_t PA = static_cast<std::ptrdiff_t>(A.size()) - 1;
  // Signed, because an empty text starts at -1 and the scan can go down to -1 when Borne is 0.
  std::ptrdiff_t PB = static_cast<std::ptrdiff_t>(B.size()) - 1;
  // Characters matched going forward must not be used again going backward. "ab*ba" against "aba"
  // stops at 2; going back, "a" matches, then the second text is used up and the "b" left in the
  // first gives false.
  const auto Borne = static_cast<std::ptrdiff_t>(Arret);
  while (PA >= Borne && PB >= Borne) {
    if (A[PA] == u'*' || B[PB] == u'*') return true;
    if (!CaracteresCorrespondent(A[PA], B[PB])) return false;
    --PA;
    --PB;
  }
  // One side is used up: what is left of the other can only be matched by stars. (Without
  // this, "ab" would correspond to "abc" and "a*c" to "ab".)
  for (std::ptrdiff_t K = Borne; K <= PA; ++K)
    if (A[K] != u'*') return false;
  // At least one side is below Borne by now, so at most one of these two loops has anything to
  // check.
  for (std::ptrdiff_t K = Borne; K <= PB; ++K)
    if (B[K] != u'*') return false;
  return true;
}

String TPath::SubstituerVariablesDEnvironnement(const String& APath) {
  String R;
  const size_t N = APath.size();
  size_t I = 0;
  while (I < N) {
    const char16_t C = APath[I];
    if (C == u'%') {
      const size_t Fin = APath.find(u'%', I + 1);
      // "%%" and a "%" with no partner are not references: the character is copied and the scan
      // resumes just after it.
      if (Fin != String::npos && Fin > I + 1) {
        bool Definie;
        const String Valeur = VariableEnvironnement(APath.substr(I + 1, Fin - I - 1), Definie);
        R += Definie ? Valeur : APath.substr(I, Fin - I + 1);
        // The scan continues after the reference, so a value that itself contains "%X%" or "$X" is
        // not expanded again.
        I = Fin + 1;
        continue;
      }
    } else if (C == u'$' && I + 1 < N) {
      if (APath[I + 1] == u'{') {
        const size_t Fin = APath.find(u'}', I + 2);
        // "${}" and an unclosed "${" are copied as plain text.
        if (Fin != String::npos && Fin > I + 2) {
          bool Definie;
          const String Valeur = VariableEnvironnement(APath.substr(I + 2, Fin - I - 2), Definie);
          R += Definie ? Valeur : APath.substr(I, Fin - I + 1);
          I = Fin + 1;
          continue;
        }
      } else if (EstDebutNomShell(APath[I + 1])) {
        // Takes the longest run of name characters and leaves Fin just after it. In "$NOM/x", Fin
        // is 4: the name has 3 characters, the reference as written has 4.
        size_t Fin = I + 1;
        while (Fin < N && EstSuiteNomShell(APath[Fin])) ++Fin;
        bool Definie;
        const String Valeur = VariableEnvironnement(APath.substr(I + 1, Fin - I - 1), Definie);
        R += Definie ? Valeur : APath.substr(I, Fin - I);
        I = Fin;
        continue;
      }
    }
    R += C;
    ++I;
  }
  return R;
}

String TPath::RepertoireTemporaire() {
  const char* Tmp = std::getenv("TMPDIR");
  // A TMPDIR that is set but empty counts as not set; otherwise the result would be "/".
  return IncludeTrailingPathDelimiter(Tmp && *Tmp ? Utf8VersString(Tmp) : String(u"/tmp"));
}

}  // namespace qv
