// The application's registry key and what the program keeps there for the current user.
//
// Layout under the current user's root, below the application key
// "Software\Quorvale\<application>\<major>.<minor>\" (for version 21 of the server,
// "Software\Quorvale\Serveur\21.0\"):
// - "Session": "Base 1" to "Base 20", the recently used base files, "Base 1" the most recent;
//   "NombreBasesMemorisees" in decimal; the other session values of EcrireValeurSession.
// - "Windows", optionally followed by sub-keys chosen by the caller: one value per window,
//   named by its class name and a suffix, holding "maximised;top;left;bottom;right" (1 when
//   maximised else 0, then the window's normal rectangle), in decimal.
#pragma once

#include "core/systeme/ObjRegistre.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

constexpr Integer NOMBRE_BASES_LISTE = 20;

// Creates the process-wide registry, forms the application key from the version's application
// name and first two numbers, then LireNombreBasesMemorisees(ANombreParDefaut). The program
// calls it once at start with its version and 20.
void InitialiserRegistre(const TypeVersion& AVersion, Integer ANombreParDefaut);
// Frees the process-wide registry and forgets the key (also done at the end of the program).
void FinaliserRegistre();
// The process-wide registry, or nullptr before InitialiserRegistre.
TRegistre* RegistreApplication();
// "Software\Quorvale\<application>\<major>.<minor>\", empty before InitialiserRegistre.
const String& CleApplication();
// The program's folder with its final delimiter.
const String& RepertoireApplication();

void EcrireValeurSession(const String& ANom, const String& AValeur);
// Empty on any error.
String LireValeurSession(const String& ANom);
String LireBaseMemorisee(Integer ANumero);
// Puts the base first in the list of recently used bases; see the source for the order kept.
void MemoriserBase(const String& ANomFichier);
// The base to propose in the open-base dialog; see the source.
String NomBaseParDefaut(const String& AExtension, const String& APrefixe, bool AVideSiSubstitue);
// Reads "NombreBasesMemorisees" (raises EConvertError when it is not a number); when absent it
// becomes ADefaut div 2 and is written back.
void LireNombreBasesMemorisees(Integer ADefaut);
void EcrireNombreBasesMemorisees(Integer ANombre);
Integer NombreBasesMemorisees();

// Window placement. The windows are those of the administration window's forms, which give
// what the placement needs through TFenetrePlacable.
struct TRectangleFenetre {
  Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
  Integer Largeur() const { return Right - Left; }
  Integer Hauteur() const { return Bottom - Top; }
  bool Contient(const TRectangleFenetre& A) const {
    return A.Left >= Left && A.Top >= Top && A.Right <= Right && A.Bottom <= Bottom;
  }
  friend bool operator==(const TRectangleFenetre&, const TRectangleFenetre&) = default;
};

struct TPlacementFenetre {
  bool Maximisee = false;
  TRectangleFenetre Normale;  // the restored (not maximised) rectangle
  friend bool operator==(const TPlacementFenetre&, const TPlacementFenetre&) = default;
};

class TFenetrePlacable {
 public:
  virtual ~TFenetrePlacable() = default;
  virtual String NomClasse() const = 0;
  // The placement as the system gives it; false when it does not answer.
  virtual bool LirePlacement(TPlacementFenetre& APlacement) const = 0;
  virtual void AppliquerPlacement(const TPlacementFenetre& APlacement) = 0;
  // The window's present bounds, and a move that keeps its size.
  virtual TRectangleFenetre Limites() const = 0;
  virtual void Deplacer(Integer ALeft, Integer ATop) = 0;
  // The desktop (every screen), the primary screen, the application's main window (nullptr
  // when none) and the window's owner when the owner is a window (else nullptr).
  virtual TRectangleFenetre Bureau() const = 0;
  virtual TRectangleFenetre EcranPrincipal() const = 0;
  virtual const TFenetrePlacable* FenetrePrincipale() const = 0;
  virtual const TFenetrePlacable* Proprietaire() const = 0;
};

// Default position codes (the forms' Position property).
constexpr Integer poDesigned = 0, poDefault = 1, poDefaultPosOnly = 2, poDefaultSizeOnly = 3, poScreenCenter = 4,
                  poDesktopCenter = 5, poMainFormCenter = 6, poOwnerFormCenter = 7;

// Both do nothing (Restaurer answers false) before InitialiserRegistre.
void SauverPlacementFenetre(const TFenetrePlacable& AFenetre, const TStringDynArray& ASousCles, const String& ASuffixe);
// Restores the stored placement when it is well formed and the window was maximised or its
// rectangle lies wholly inside the desktop; otherwise places the window by ACodeDefaut. True
// when the stored placement was restored.
bool RestaurerPlacementFenetre(TFenetrePlacable& AFenetre, Integer ACodeDefaut, const TStringDynArray& ASousCles,
                               const String& ASuffixe);

}  // namespace qv
