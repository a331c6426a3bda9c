#include "core/systeme/DBase.h"

#include <algorithm>
#include <cstring>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/OctetsLE.h"
#include "core/base/PagesDeCode.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EDBError)

namespace {

QV_RESOURCESTRING(SDBaseOuvertureImpossible,
                  u"Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre application.")
QV_RESOURCESTRING(SDBaseDonneesNonConformes, u"Des données du fichier %s sont non conformes.")
QV_RESOURCESTRING(SDBaseConversionDate, u"Conversion en date impossible.")
QV_RESOURCESTRING(SDBaseConversionBooleen, u"Conversion en bouléen impossible.")
QV_RESOURCESTRING(SDBaseConversionChaine, u"Conversion en chaîne impossible.")
QV_RESOURCESTRING(SDBaseConversionNombre, u"Conversion en nombre impossible.")
QV_RESOURCESTRING(SDBaseFichierChamp, u"Fichier : %0:s; Champ = \"%1:s\"")
QV_RESOURCESTRING(SDBaseEnteteIncomplet, u"Fichier %s : en-tête dBASE incomplet.")
QV_RESOURCESTRING(SDBaseLongueurEnregistrement, u"Fichier %s : longueur d'enregistrement nulle.")
QV_RESOURCESTRING(SDBaseChampMalDecrit,
                  u"Fichier %0:s : le champ %1:d est mal décrit (type \"%2:s\", largeur %3:d, position %4:d, "
                  u"longueur d'enregistrement %5:d).")
QV_RESOURCESTRING(SDBaseEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")
QV_RESOURCESTRING(SDBaseReelIncorrect, u"'%s' n'est pas une valeur en virgule flottante correcte")

constexpr size_t CTailleEntete = 32;
constexpr Byte CDrapeauSupprime = 0x2A;  // "*": this flag and every byte above mark a dead record
constexpr size_t CTailleTampon = 64 * 1024;

std::unique_ptr<TInfoChampDBase> CreerChamp(Byte ALettre, const Byte* ADescripteur, Integer APosition) {
  switch (ALettre) {
    case 'C': return std::make_unique<TChampDBaseChaine>(ADescripteur, APosition);
    case 'D': return std::make_unique<TChampDBaseDate>(ADescripteur, APosition);
    case 'L': return std::make_unique<TChampDBaseBool>(ADescripteur, APosition);
    case 'M': return std::make_unique<TChampDBaseMemo>(ADescripteur, APosition);
    case 'N': return std::make_unique<TChampDBaseNum>(ADescripteur, APosition);
    default: return nullptr;
  }
}

// The characters below code 33 removed at the end; for a character field at the start too.
String RognerTexte(const String& ATexte, bool AAuDebut) {
  if (AAuDebut) return String(Trim(ATexte));
  size_t Fin = ATexte.size();
  while (Fin > 0 && ATexte[Fin - 1] < 33) --Fin;
  return ATexte.substr(0, Fin);
}

// One part of a date's digits as an integer; a part cut short or not a number raises
// EConvertError, as a number read by the run-time would.
Word PartieEntiere(const String& ATexte, size_t ADebut, size_t ALongueur) {
  const String Partie = ADebut < ATexte.size() ? ATexte.substr(ADebut, ALongueur) : String();
  Int64 Valeur = 0;
  if (!EssayerEntierDecimal(Partie, Valeur, 0, 0xFFFF)) throw EConvertError(Texte(SDBaseEntierIncorrect, {Partie}));
  return static_cast<Word>(Valeur);
}

void Signaler(const TypeSignalementDBase& ASignaler, const String& AMessage) {
  if (ASignaler) ASignaler(AMessage);
  else AfficherMessageTexte({}, AMessage, TypeGenreMessage::Erreur);
}

// Runs a traversal with the files' error handling.
template <class F>
void AvecGestionErreurs(const String& ANomFichier, const TypeSignalementDBase& ASignaler, F ATraversee) {
  try {
    ATraversee();
  } catch (const EDBError& E) {
    Signaler(ASignaler, E.Message());
  } catch (const EConvertError&) {
    Signaler(ASignaler, Texte(SDBaseDonneesNonConformes, {ANomFichier}));
    throw;
  }
}

}  // namespace

TInfoChampDBase::TInfoChampDBase(const Byte* ADescripteur, Integer APosition) : FPosition(APosition) {
  std::memcpy(FDescripteur, ADescripteur, CTailleDescripteur);
  // The name: at most its first 10 bytes, up to the first NUL.
  const Byte* Fin = std::find(FDescripteur, FDescripteur + 10, Byte{0});
  FNom = AnsiVersString(std::string_view(reinterpret_cast<const char*>(FDescripteur), Fin - FDescripteur));
}

TFichierDBase::TFichierDBase(const String& ANomFichier, std::unique_ptr<TStream> AFlux)
    : FNomFichier(ANomFichier), FFluxPossede(std::move(AFlux)), FFlux(FFluxPossede.get()) {
  LireEntete();
}

TFichierDBase::TFichierDBase(const String& ANomFichier, TStream& AFlux) : FNomFichier(ANomFichier), FFlux(&AFlux) {
  LireEntete();
}

TFichierDBase::~TFichierDBase() = default;

void TFichierDBase::LireEntete() {
  Byte Entete[CTailleEntete];
  if (FFlux->Read(Entete, CTailleEntete) != static_cast<Int64>(CTailleEntete))
    throw EDBError(Texte(SDBaseEnteteIncomplet, {FNomFichier}));
  FNombreEnregistrements = LireCardinalLE(Entete + 4);
  FLongueurEntete = LireWordLE(Entete + 8);
  const Word LongueurEnregistrement = LireWordLE(Entete + 10);
  if (LongueurEnregistrement == 0) throw EDBError(Texte(SDBaseLongueurEnregistrement, {FNomFichier}));
  // Descriptors follow each other while the fields' widths have not filled the record. A
  // descriptor that is cut short, is the terminator, has width 0, an unknown type or runs past
  // the record makes the file unreadable: the loop ends within the record length (at most 65535
  // fields) and every field lies inside the record buffer.
  Integer Position = 1;
  while (Position < LongueurEnregistrement) {
    Byte Descripteur[TInfoChampDBase::CTailleDescripteur];
    const bool Entier = FFlux->Read(Descripteur, sizeof Descripteur) == static_cast<Int64>(sizeof Descripteur);
    if (!Entier) throw EDBError(Texte(SDBaseEnteteIncomplet, {FNomFichier}));
    const Byte Largeur = Descripteur[16];
    std::unique_ptr<TInfoChampDBase> Champ;
    if (Descripteur[0] != 0x0D && Largeur > 0 && Position + Largeur <= LongueurEnregistrement)
      Champ = CreerChamp(Descripteur[11], Descripteur, Position);
    if (!Champ)
      throw EDBError(Texte(SDBaseChampMalDecrit,
                           {FNomFichier, static_cast<Integer>(FChamps.size() + 1),
                            AnsiVersString(std::string_view(reinterpret_cast<const char*>(Descripteur + 11), 1)),
                            static_cast<Integer>(Largeur), Position, static_cast<Integer>(LongueurEnregistrement)}));
    FChamps.push_back(std::move(Champ));
    Position += Largeur;
  }
  // The two terminator bytes are read and not checked: other writers put one.
  Byte Terminateur[2];
  FFlux->Read(Terminateur, sizeof Terminateur);
  FEnregistrement.assign(LongueurEnregistrement, Byte{' '});
  FFlux->Seek(FLongueurEntete, TSeekOrigin::soBeginning);
}

std::unique_ptr<TFichierDBase> TFichierDBase::Ouvrir(const String& ANomFichier) {
  try {
    return std::make_unique<TFichierDBase>(ANomFichier,
                                           std::make_unique<TFileStream>(ANomFichier, fmOpenRead | fmShareExclusive));
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TFichierDBase::OuvrirAvecMessage(const String& ANomFichier, std::unique_ptr<TFichierDBase>& AFichier,
                                      const TypeSignalementDBase& ASignaler) {
  AFichier.reset();
  AFichier = Ouvrir(ANomFichier);
  if (!AFichier) Signaler(ASignaler, Texte(SDBaseOuvertureImpossible, {ANomFichier}));
  return AFichier != nullptr;
}

bool TFichierDBase::RemplirTampon() {
  if (FTampon.size() < CTailleTampon) FTampon.resize(CTailleTampon);
  const Int64 Lu = FFlux->Read(FTampon.data(), static_cast<Int64>(FTampon.size()));
  if (Lu <= 0) return false;
  FDebutTampon = 0;
  FFinTampon = static_cast<size_t>(Lu);
  return true;
}

bool TFichierDBase::LireEnregistrement() {
  const size_t Longueur = FEnregistrement.size();
  size_t Lu = 0;
  while (Lu < Longueur) {
    if (FDebutTampon == FFinTampon && !RemplirTampon()) return false;
    const size_t N = std::min(Longueur - Lu, FFinTampon - FDebutTampon);
    std::memcpy(FEnregistrement.data() + Lu, FTampon.data() + FDebutTampon, N);
    FDebutTampon += N;
    Lu += N;
  }
  return true;
}

void TFichierDBase::Parcourir(const TypeActionDBase& AAction) {
  if (!FFlux) return;
  FFlux->Seek(FLongueurEntete, TSeekOrigin::soBeginning);
  FDebutTampon = FFinTampon = 0;
  for (Cardinal I = 0; I < FNombreEnregistrements; ++I) {
    if (!LireEnregistrement()) break;
    if (FEnregistrement[0] < CDrapeauSupprime && AAction(*this)) break;
  }
}

void TFichierDBase::ParcourirFlux(TStream& AFlux, const String& ANomFichier, const TypeActionDBase& AAction,
                                  const TypeSignalementDBase& ASignaler) {
  AvecGestionErreurs(ANomFichier, ASignaler, [&] {
    AFlux.SetPosition(0);
    TFichierDBase Fichier(ANomFichier, AFlux);
    Fichier.Parcourir(AAction);
  });
}

void TFichierDBase::ParcourirFichier(const String& ANomFichier, const TypeActionDBase& AAction,
                                     const TypeSignalementDBase& ASignaler) {
  std::unique_ptr<TFichierDBase> Fichier;
  if (!OuvrirAvecMessage(ANomFichier, Fichier, ASignaler)) return;
  AvecGestionErreurs(ANomFichier, ASignaler, [&] { Fichier->Parcourir(AAction); });
}

TInfoChampDBase* TFichierDBase::ChercherChamp(const String& ANomChamp) {
  if (const auto Trouve = FChampsParNom.find(ANomChamp); Trouve != FChampsParNom.end()) return Trouve->second;
  // Names are stored in the ANSI code page: the requested one is compared as it would be stored.
  const String Nom = AnsiVersString(StringVersAnsi(ANomChamp));
  TInfoChampDBase* Champ = nullptr;
  for (const auto& C : FChamps)
    if (C->GetNom() == Nom) {
      Champ = C.get();
      break;
    }
  FChampsParNom.emplace(ANomChamp, Champ);
  return Champ;
}

TInfoChampDBase* TFichierDBase::ChercherChampDeGenre(const String& ANomChamp, TypeGenreChampDBase AGenre) {
  TInfoChampDBase* Champ = ChercherChamp(ANomChamp);
  if (!Champ || Champ->GetGenre() == AGenre) return Champ;
  const TResourceString* Premiere = &SDBaseConversionChaine;
  switch (AGenre) {
    case GCD_Date: Premiere = &SDBaseConversionDate; break;
    case GCD_Booleen: Premiere = &SDBaseConversionBooleen; break;
    case GCD_Numerique: Premiere = &SDBaseConversionNombre; break;
    default: break;
  }
  throw EDBError(Texte(*Premiere) + u"\r\n" + Texte(SDBaseFichierChamp, {FNomFichier, ANomChamp}));
}

String TFichierDBase::LireTexteChamp(const TInfoChampDBase& AChamp, bool AAvecCodePage850) const {
  const TEncoding& Encodage = AAvecCodePage850 ? TEncoding::OEM850() : TEncoding::ANSI();
  return RognerTexte(Encodage.GetString(FEnregistrement.data() + AChamp.GetPosition(), AChamp.GetLargeur()),
                     AChamp.GetGenre() == GCD_Chaine);
}

bool TFichierDBase::LireBooleen(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Booleen);
  if (!Champ) return false;
  const String Contenu = LireTexteChamp(*Champ, true);
  return !Contenu.empty() && (Contenu[0] == u'1' || Contenu[0] == u'T' || Contenu[0] == u'V' || Contenu[0] == 1);
}

String TFichierDBase::LireChaine(const String& ANomChamp, bool AAvecCodePage850) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Chaine);
  return Champ ? LireTexteChamp(*Champ, AAvecCodePage850) : String();
}

TDateTime TFichierDBase::LireDate(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Date);
  if (!Champ) return 0;
  const String Contenu = LireTexteChamp(*Champ, true);
  if (Contenu.empty()) return 0;
  return EncodeDate(PartieEntiere(Contenu, 0, 4), PartieEntiere(Contenu, 4, 2), PartieEntiere(Contenu, 6, 2));
}

TDateTime TFichierDBase::LireDateHeure(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Date);
  if (!Champ) return 0;
  const String Contenu = LireTexteChamp(*Champ, true);
  if (Contenu.empty()) return 0;
  return EncodeDateTime(PartieEntiere(Contenu, 0, 4), PartieEntiere(Contenu, 4, 2), PartieEntiere(Contenu, 6, 2),
                        PartieEntiere(Contenu, 8, 2), PartieEntiere(Contenu, 10, 2), PartieEntiere(Contenu, 12, 2),
                        PartieEntiere(Contenu, 14, 3));
}

Double TFichierDBase::LireNombre(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Numerique);
  if (!Champ) return 0;
  const String Contenu = LireTexteChamp(*Champ, true);
  if (Contenu.empty()) return 0;
  Double Valeur = 0;
  if (!EssayerReelDecimal(Contenu, u'.', Valeur)) throw EConvertError(Texte(SDBaseReelIncorrect, {Contenu}));
  return Valeur;
}

}  // namespace qv
