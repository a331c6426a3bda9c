/*
 * Keeps the menu of recently opened bases in step with the session values "Base 1" to "Base N".
 * ConstruireMenuBases lays out hidden entries, then ActualiserMenuBases fills and shows them,
 * deciding from the kind of storage whether an entry is listed, and rewrites the stored list when
 * some drop out. The storage kind comes from the mount table unless DefinirSupportFichier has
 * installed another function. TFicheNombreBases changes N and then triggers a reload.
 */
#include "ui/controls/QVReouvertureBases.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/Registre.h"

namespace qv {

namespace fs = std::filesystem;

namespace {
// The mount table escapes blanks and backslashes in octal (\040).
std::string Desechapper(const std::string& A) {
  std::string R;
  for (size_t I = 0; I < A.size(); ++I) {
    // Needs three characters after the backslash, otherwise it is copied as is. "Mes\040Bases"
    // becomes "Mes Bases": octal 40 is 32, the space.
    if (A[I] == '\\' && I + 3 < A.size() && std::isdigit(static_cast<unsigned char>(A[I + 1]))) {
      R += char(std::stoi(A.substr(I + 1, 3), nullptr, 8));
      I += 3;
    } else {
      R += A[I];
    }
  }
  return R;
}

bool SystemeReseau(const std::string& AType) {
  static const char* const Reseau[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph",
                                       "glusterfs", "fuse.sshfs", "fuse.glusterfs", "davfs", "fuse.davfs2", "lustre"};
  return std::any_of(std::begin(Reseau), std::end(Reseau), [&](const char* T) { return AType == T; });
}

// A block device is removable when the kernel says so for it or for the disk it is a part of.
bool SourceAmovibleSysteme(const std::string& ASource) {
  if (!ASource.starts_with("/dev/")) return false;
  std::error_code E;
  const fs::path Bloc = fs::canonical(fs::path("/sys/class/block") / fs::path(ASource).filename(), E);
  if (E) return false;
  // The first "removable" file that can be read decides. A partition's directory has none, so for
  // sdb1 the answer comes from its parent, sdb.
  for (const fs::path& P : {Bloc, Bloc.parent_path()}) {
    std::ifstream F(P / "removable");
    char C = 0;
    if (F >> C) return C == '1';
  }
  return false;
}

TSupportFichier& Support() {
  static auto* S = new TSupportFichier();
  return *S;
}

// Ranks start at 1, like the session names; a rank outside the menu gives null, which callers must
// test.
TElementMenuBase* Emplacement(TEmplacementsMenuBases& A, Integer AIndex) {
  return AIndex >= 1 && AIndex <= Integer(A.size()) ? &A[size_t(AIndex - 1)] : nullptr;
}

String NomBase(Integer I) { return u"Base " + IntToStr(I); }

String DateFichier(const String& AChemin) {
  struct stat Etat {};
  if (::stat(StringVersUtf8(AChemin).c_str(), &Etat) != 0) return {};
  std::tm L{};
  localtime_r(&Etat.st_mtime, &L);
  char B[16];
  std::strftime(B, sizeof B, "%d/%m/%Y", &L);
  return Utf8VersString(B);
}
}  // namespace

TypeSupportFichier SupportSelonTableMontage(const String& AChemin, const std::string& ATableMontage,
                                            const std::function<bool(const std::string&)>& ASourceAmovible) {
  const std::string Chemin = StringVersUtf8(AChemin);
  std::istringstream Lignes(ATableMontage);
  std::string Ligne, Meilleur, Source, Type;
  while (std::getline(Lignes, Ligne)) {
    std::istringstream Champs(Ligne);
    std::string S, Point, T;
    if (!(Champs >> S >> Point >> T)) continue;
    Point = Desechapper(Point);
    // The added "/" keeps a mount on /mnt/a from claiming /mnt/ab/x. Paths are compared as text,
    // without resolving links.
    const bool Contient = Point == "/" || Chemin == Point || Chemin.starts_with(Point + "/");
    // The longest mount point wins. On equal length the later line replaces the earlier, since a
    // later mount on the same point hides the one beneath.
    if (Contient && Point.size() >= Meilleur.size()) Meilleur = Point, Source = Desechapper(S), Type = T;
  }
  if (SystemeReseau(Type)) return TypeSupportFichier::Reseau;
  if (ASourceAmovible && ASourceAmovible(Source)) return TypeSupportFichier::Amovible;
  return TypeSupportFichier::Local;
}

// Returns the previous function so that a caller can put it back; an empty one restores the
// reading of the mount table.
TSupportFichier DefinirSupportFichier(TSupportFichier ASupport) {
  TSupportFichier Ancien = std::move(Support());
  Support() = std::move(ASupport);
  return Ancien;
}

TypeSupportFichier SupportFichier(const String& AChemin) {
  if (Support()) return Support()(AChemin);
  // Read again at each call, so mounts made meanwhile count. If it cannot be read the table is
  // empty and the path is taken as local.
  std::ifstream F("/proc/self/mounts");
  std::stringstream Table;
  Table << F.rdbuf();
  return SupportSelonTableMontage(AChemin, Table.str(), SourceAmovibleSysteme);
}

void ConstruireMenuBases(TEmplacementsMenuBases& AEmplacements, std::function<void(Integer)> AOnClick,
                         std::function<void(Integer)> AOnParametrage) {
  AEmplacements.clear();
  const Integer N = std::clamp(NombreBasesMemorisees(), 0, NOMBRE_BASES_LISTE);
  for (Integer I = 1; I <= N; ++I) AEmplacements.push_back({I, false, {}, AOnClick});
  if (N > 0) AEmplacements.push_back({0, true, u"-", nullptr});
  AEmplacements.push_back({0, true, u"Paramétrage...", std::move(AOnParametrage)});
}

// Expects a menu built for the same N: after a change of count, positions 1 to N could include the
// separator or the settings entry.
void ActualiserMenuBases(TEmplacementsMenuBases& AEmplacements, bool AAvecDates) {
  const Integer N = std::clamp(NombreBasesMemorisees(), 0, NOMBRE_BASES_LISTE);
  // The next free place in the menu. It never passes I, so shown entries move up over dropped
  // ones.
  Integer P = 1;
  bool ACompacter = false;
  for (Integer I = 1; I <= N; ++I) {
    const String Entree = LireValeurSession(NomBase(I));
    bool Montree = false;
    if (!Entree.empty() && Entree != u" ") {
      if (!Entree.starts_with(u"/")) {
        Montree = true;  // relative: nothing to look at
      } else {
        switch (SupportFichier(Entree)) {
          case TypeSupportFichier::Reseau: Montree = true; break;
          case TypeSupportFichier::Amovible: Montree = false; break;
          case TypeSupportFichier::Local: {
            std::error_code E;
            // The error-code overload makes an unreadable path count as absent instead of
            // throwing. Only local files are looked at: network ones are listed unchecked,
            // removable ones left out.
            Montree = fs::is_regular_file(fs::path(StringVersUtf8(Entree)), E);
            break;
          }
        }
      }
    }
    if (Montree) {
      if (TElementMenuBase* S = Emplacement(AEmplacements, P)) {
        S->Visible = true;
        if (AAvecDates)
          S->Caption = Format(u"%s - %s", {DateFichier(Entree), Entree});
        else
          S->Caption = Format(N >= 10 && P <= 9 ? u" %d:  %s" : u"%d:  %s", {P, Entree});
      }
      ++P;
    } else {
      if (TElementMenuBase* S = Emplacement(AEmplacements, I)) S->Visible = false;
      if (!Entree.empty()) ACompacter = true;
    }
  }
  if (!ACompacter) return;
  const String Separateur = AAvecDates ? u" - " : u": ";
  const size_t Saut = 3;  // " - " then the path; ":  " then the path
  // Rewrites the list from the captions just built. With /a, a deleted file and /c, P ends at 3:
  // "Base 1" stays /a, "Base 2" becomes /c and "Base 3" a single blank, which the first pass reads
  // as no entry.
  for (Integer I = 1; I <= N; ++I) {
    TElementMenuBase* S = Emplacement(AEmplacements, I);
    const size_t Position = S ? S->Caption.find(Separateur) : String::npos;
    if (S && Position != String::npos && I < P) {
      // The path is cut back out of the caption: in "2:  /c" the separator is at 1, and 1 + 3 = 4
      // is where /c starts. The caption formats above, Separateur and Saut must change together.
      EcrireValeurSession(NomBase(I), S->Caption.substr(Position + Saut));
    } else {
      EcrireValeurSession(NomBase(I), u" ");
      if (S) S->Visible = false, S->Caption.clear();
    }
  }
}

TFicheNombreBases::TFicheNombreBases(std::function<void()> ARecharger)
    : FSelection(std::clamp(NombreBasesMemorisees(), 1, NOMBRE_BASES_LISTE)), FRecharger(std::move(ARecharger)) {}

// Compares with the stored count, not the clamped one: a stored 0 opens the dialog on 1 and can be
// validated at once.
bool TFicheNombreBases::ValiderActif() const { return FSelection != NombreBasesMemorisees(); }

void TFicheNombreBases::SetSelection(Integer AValeur) {
  if (AValeur < 1 || AValeur > NOMBRE_BASES_LISTE) throw ERangeError(u"Nombre de bases hors limites");
  FSelection = AValeur;
}

bool TFicheNombreBases::Valider() {
  if (!ValiderActif()) return false;
  // Written before the reload, because ConstruireMenuBases reads the stored count again.
  EcrireNombreBasesMemorisees(FSelection);
  if (FRecharger) FRecharger();
  return true;
}

}  // namespace qv
