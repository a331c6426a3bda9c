#include "core/config/Registre.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SRegistreEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")

std::unique_ptr<TRegistre> GRegistre;
String GCleApplication;
Integer GNombreBasesMemorisees = 0;

constexpr StringView NomNombreBases = u"NombreBasesMemorisees";

String CleSession() { return GCleApplication + u"Session"; }

String CleFenetres(const TStringDynArray& ASousCles) {
  String R = GCleApplication + u"Windows";
  for (const String& Nom : ASousCles) R += u"\\" + Nom;
  return R;
}

String NomBase(Integer ANumero) { return u"Base " + IntToStr(ANumero); }

// Decimal text (leading blanks and tabs and a sign allowed) to an Integer; false when it is not
// one.
bool TexteEnEntier(StringView ATexte, Integer& AValeur) {
  const size_t Debut = ATexte.find_first_not_of(u" \t");
  Int64 V = 0;
  if (Debut == StringView::npos || !EssayerEntierDecimal(ATexte.substr(Debut), V, INT32_MIN, INT32_MAX)) return false;
  AValeur = static_cast<Integer>(V);
  return true;
}

void PlacerParDefaut(TFenetrePlacable& AFenetre, Integer ACode) {
  const TRectangleFenetre Limites = AFenetre.Limites();
  const TRectangleFenetre Bureau = AFenetre.Bureau();
  auto CentrerSur = [&](const TRectangleFenetre& R) {
    return std::pair<Integer, Integer>{R.Left + (R.Largeur() - Limites.Largeur()) / 2,
                                       R.Top + (R.Hauteur() - Limites.Hauteur()) / 2};
  };
  auto SurPrincipale = [&] {
    const TFenetrePlacable* Principale = AFenetre.FenetrePrincipale();
    return Principale && Principale != &AFenetre ? CentrerSur(Principale->Limites()) : CentrerSur(AFenetre.EcranPrincipal());
  };
  std::pair<Integer, Integer> Position;
  switch (ACode) {
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly: AFenetre.Deplacer(0, 0); return;
    case poScreenCenter: Position = CentrerSur(AFenetre.EcranPrincipal()); break;
    case poDesktopCenter:
      // Centred on the desktop's size, not offset by its origin.
      AFenetre.Deplacer((Bureau.Largeur() - Limites.Largeur()) / 2, (Bureau.Hauteur() - Limites.Hauteur()) / 2);
      return;
    case poMainFormCenter: Position = SurPrincipale(); break;
    case poOwnerFormCenter: {
      const TFenetrePlacable* Proprietaire = AFenetre.Proprietaire();
      Position = Proprietaire ? CentrerSur(Proprietaire->Limites()) : SurPrincipale();
      break;
    }
    default: return;
  }
  AFenetre.Deplacer(std::max(Position.first, Bureau.Left), std::max(Position.second, Bureau.Top));
}

}  // namespace

void InitialiserRegistre(const TypeVersion& AVersion, Integer ANombreParDefaut) {
  static bool LFinalisationDemandee = false;
  GRegistre = std::make_unique<TRegistre>();
  GCleApplication = u"Software\\Quorvale\\" + AVersion.NomApplication + u"\\" +
                    VersionEnChaine(TronquerVersion(AVersion, 2), u".", 0) + u"\\";
  if (!LFinalisationDemandee) {
    LFinalisationDemandee = true;
    TClasseFinalisable::DemanderFinalisation(&FinaliserRegistre);
  }
  LireNombreBasesMemorisees(ANombreParDefaut);
}

void FinaliserRegistre() {
  GRegistre.reset();
  GCleApplication.clear();
}

TRegistre* RegistreApplication() { return GRegistre.get(); }

const String& CleApplication() { return GCleApplication; }

const String& RepertoireApplication() {
  static const String LRepertoire = ExtractFilePath(CheminExecutable());
  return LRepertoire;
}

void EcrireValeurSession(const String& ANom, const String& AValeur) {
  if (GRegistre) GRegistre->EcrireUserClef(CleSession(), ANom, AValeur);
}

String LireValeurSession(const String& ANom) {
  if (!GRegistre) return {};
  String Valeur = GRegistre->LireUserClef(CleSession(), ANom);
  return GRegistre->WasError() ? String() : Valeur;
}

String LireBaseMemorisee(Integer ANumero) { return LireValeurSession(NomBase(ANumero)); }

// The list is shifted down by one from its head until the first entry that is absent, empty
// or the same name without regard to case (that entry receives its predecessor), or until the
// twentieth has received the nineteenth (the former twentieth is dropped); then "Base 1"
// receives the name. A name already first changes nothing but is written again.
void MemoriserBase(const String& ANomFichier) {
  if (!GRegistre) return;
  std::array<String, NOMBRE_BASES_LISTE + 1> Anciennes;
  Integer Arret = NOMBRE_BASES_LISTE;
  for (Integer I = 1; I <= NOMBRE_BASES_LISTE; ++I) {
    Anciennes[I] = LireBaseMemorisee(I);
    if (Anciennes[I].empty() || detail::MemeNomSansCasse(Anciennes[I], ANomFichier)) {
      Arret = I;
      break;
    }
  }
  for (Integer I = Arret; I >= 2; --I) EcrireValeurSession(NomBase(I), Anciennes[I - 1]);
  EcrireValeurSession(NomBase(1), ANomFichier);
}

// 1. The extension gets a leading "." when it lacks one.
// 2. The result starts as "Base 1"; when that cannot be read, it is the program's folder, the
//    prefix, "*" and the extension (a mask), and counts as substituted.
// 3. Otherwise, when its extension is not the one given (without regard to case) and the file
//    does not exist, it becomes its folder, "*" and the extension, and counts as substituted.
// 4. When the result's folder does not exist, it becomes "*" and the extension, substituted.
// 5. With AVideSiSubstitue, a substituted result is replaced by an empty text.
String NomBaseParDefaut(const String& AExtension, const String& APrefixe, bool AVideSiSubstitue) {
  const String Extension = !AExtension.empty() && AExtension.front() == u'.' ? AExtension : u"." + AExtension;
  bool Substitue = false;
  String R;
  bool Lu = false;
  if (GRegistre) {
    R = GRegistre->LireUserClef(CleSession(), NomBase(1));
    Lu = !GRegistre->WasError();
  }
  if (!Lu) {
    R = RepertoireApplication() + APrefixe + u"*" + Extension;
    Substitue = true;
  } else if (!detail::MemeNomSansCasse(ExtractFileExt(R), Extension) && !TFile::Exists(R)) {
    R = ExtractFilePath(R) + u"*" + Extension;
    Substitue = true;
  }
  if (!TDirectory::Exists(ExtractFilePath(R))) {
    R = u"*" + Extension;
    Substitue = true;
  }
  return AVideSiSubstitue && Substitue ? String() : R;
}

void LireNombreBasesMemorisees(Integer ADefaut) {
  if (!GRegistre) return;
  const String Valeur = GRegistre->LireUserClef(CleSession(), String(NomNombreBases));
  if (GRegistre->WasError()) {
    EcrireNombreBasesMemorisees(ADefaut / 2);
    return;
  }
  Integer Nombre;
  if (!TexteEnEntier(Valeur, Nombre)) throw EConvertError(Texte(SRegistreEntierIncorrect, {Valeur}));
  GNombreBasesMemorisees = Nombre;
}

void EcrireNombreBasesMemorisees(Integer ANombre) {
  GNombreBasesMemorisees = ANombre;
  if (GRegistre) GRegistre->EcrireUserClef(CleSession(), String(NomNombreBases), IntToStr(ANombre));
}

Integer NombreBasesMemorisees() { return GNombreBasesMemorisees; }

void SauverPlacementFenetre(const TFenetrePlacable& AFenetre, const TStringDynArray& ASousCles, const String& ASuffixe) {
  TPlacementFenetre P;
  if (!GRegistre || !AFenetre.LirePlacement(P)) return;
  GRegistre->EcrireUserClef(CleFenetres(ASousCles), AFenetre.NomClasse() + ASuffixe,
                            Format(u"%d;%d;%d;%d;%d", {P.Maximisee ? 1 : 0, P.Normale.Top, P.Normale.Left,
                                                       P.Normale.Bottom, P.Normale.Right}));
}

bool RestaurerPlacementFenetre(TFenetrePlacable& AFenetre, Integer ACodeDefaut, const TStringDynArray& ASousCles,
                               const String& ASuffixe) {
  if (!GRegistre) return false;
  const String Valeur = GRegistre->LireUserClef(CleFenetres(ASousCles), AFenetre.NomClasse() + ASuffixe);
  if (!GRegistre->WasError()) {
    std::array<Integer, 5> Champs;
    size_t Nombre = 0, Debut = 0;
    bool Correct = true;
    for (;;) {
      const size_t Fin = Valeur.find(u';', Debut);
      if (Nombre == Champs.size() || !TexteEnEntier(StringView(Valeur).substr(Debut, Fin - Debut), Champs[Nombre])) {
        Correct = false;
        break;
      }
      ++Nombre;
      if (Fin == String::npos) break;
      Debut = Fin + 1;
    }
    if (Correct && Nombre == Champs.size()) {
      const TPlacementFenetre P{Champs[0] == 1, {Champs[2], Champs[1], Champs[4], Champs[3]}};
      if (P.Maximisee || AFenetre.Bureau().Contient(P.Normale)) {
        AFenetre.AppliquerPlacement(P);
        return true;
      }
    }
  }
  PlacerParDefaut(AFenetre, ACodeDefaut);
  return false;
}

}  // namespace qv
