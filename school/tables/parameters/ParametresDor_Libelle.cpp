#include "school/tables/parameters/ParametresDor_Libelle.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresLibelle, TParametresBase)

namespace {
const TDateTime cHuitHeures = 8.0 / 24;

String DeuxChiffres(Word AValeur) {
  return String(1, static_cast<char16_t>(u'0' + AValeur / 10 % 10)) + static_cast<char16_t>(u'0' + AValeur % 10);
}

// The minutes of a place: the sequence's minutes shared by its places.
Integer MinutesParPlaceGrille(const TParametresGrille& AGrille) {
  const Integer PlacesParSequence = static_cast<Integer>(AGrille.GetPlacesParSequence());
  return PlacesParSequence == 0 ? 0 : AGrille.MinutesParSequence() / PlacesParSequence;
}

// Whether a place begins (ADecalage 0) or ends (ADecalage 1) a sequence whose first place is
// congruent to ADebut.
Boolean EstBorne(Cardinal APlace, Cardinal ADecalage, Cardinal ADebut, Cardinal APlacesParSequence) {
  if (APlacesParSequence == 0) return APlace + ADecalage == ADebut;
  return (APlace + ADecalage) % APlacesParSequence == ADebut;
}
}  // namespace

void TParametresLibelle::InitialiserValeursPropres() {
  ReinitialiserLibellesHoraires();
  RemplirLibelleHeures(0, H_Debut, false, false, cHuitHeures);
  RemplirSequencesParDefaut();
}

void TParametresLibelle::RedimensionnerLibelles() {
  for (TypeLibellesHoraire& Liste : FLibellesHoraires)
    Liste.assign(static_cast<size_t>(FGrille->PlacesParJour()) + 1, TypeInfosLibelleHoraire{});
}

void TParametresLibelle::ReinitialiserLibellesHoraires() {
  AvantModification();
  RedimensionnerLibelles();
  EnregistrerCommandeParametres(*this, cOperationReinitialiser);
}

const TypeInfosLibelleHoraire* TParametresLibelle::LibelleSiPresent(Cardinal APosition, Cardinal APlace) const {
  if (APosition > H_Fin || APlace >= FLibellesHoraires[APosition].size()) return nullptr;
  return &FLibellesHoraires[APosition][APlace];
}

TypeInfosLibelleHoraire& TParametresLibelle::Libelle(Cardinal APosition, Cardinal APlace) {
  VerifierBorneParametre(APosition, H_Debut, H_Fin);
  VerifierBorneParametre(APlace, 0, static_cast<Int64>(FLibellesHoraires[APosition].size()) - 1);
  return FLibellesHoraires[APosition][APlace];
}

void TParametresLibelle::SetHeureLibelleHoraire(Cardinal APosition, Cardinal APlace, TDateTime AHeure) {
  TypeInfosLibelleHoraire& L = Libelle(APosition, APlace);
  const String Texte = FormaterHeure(AHeure);
  if (L.Heure == AHeure && L.StrHeure == Texte) return;
  // The command's parameters are made only when it is recorded: an initialisation or a read,
  // which records nothing, sets every place's hours.
  const TParametresModification P =
      ModificationHorsService() ? TParametresModification(3)
                                : TParametresModification{CreerParametreCardinal(APosition, u"HORAIREPOS"),
                                                          CreerParametreCardinal(APlace, u"HORAIREPLACE"),
                                                          CreerParametreDateTime(AHeure, u"HORAIREHEURE")};
  ModifierGroupe(cOperationHeure, P, 3, 1, [&] {
    L.Heure = AHeure;
    L.StrHeure = Texte;
  });
}

void TParametresLibelle::SetAfficherHeureLibelleHoraire(Cardinal APosition, Cardinal APlace, Cardinal ASortie,
                                                        Boolean AVisible) {
  TypeInfosLibelleHoraire& L = Libelle(APosition, APlace);
  VerifierBorneParametre(ASortie, Ecran, Imprimante);
  if (L.AffichageHeure[ASortie] == AVisible) return;
  // Made only when recorded, as the hours' (SetHeureLibelleHoraire).
  const TParametresModification P =
      ModificationHorsService()
          ? TParametresModification(4)
          : TParametresModification{CreerParametreCardinal(APosition, u"HORAIREPOS"),
                                    CreerParametreCardinal(APlace, u"HORAIREPLACE"),
                                    CreerParametreCardinal(ASortie, u"HORAIRESORTIE"),
                                    CreerParametreBooleen(AVisible, u"HORAIREVISIBLE")};
  ModifierGroupe(cOperationAfficherHeure, P, 4, 1, [&] { L.AffichageHeure[ASortie] = AVisible; });
}

void TParametresLibelle::SetStrLibelleHoraire(Cardinal APosition, Cardinal APlace, const String& ATexte) {
  TypeInfosLibelleHoraire& L = Libelle(APosition, APlace);
  if (L.StrHeure == ATexte) return;
  const TParametresModification P{CreerParametreCardinal(APosition, u"HORAIREPOS"),
                                  CreerParametreCardinal(APlace, u"HORAIREPLACE"),
                                  CreerParametreString(ATexte, u"HORAIRESTRHEURE")};
  ModifierGroupe(cOperationStrHeure, P, 3, 1, [&] { L.StrHeure = ATexte; });
}

void TParametresLibelle::SetStrSequence(Cardinal ASequence, const String& ATexte) {
  VerifierBorneParametre(ASequence, 0, static_cast<Int64>(FSequences.size()) - 1);
  TypeSequence& S = FSequences[ASequence];
  if (S.StrSequence == ATexte) return;
  const TParametresModification P{CreerParametreCardinal(ASequence, u"PL"), CreerParametreString(ATexte, u"ST")};
  ModifierGroupe(cOperationStrSequence, P, 2, 1, [&] { S.StrSequence = ATexte; });
}

void TParametresLibelle::SetAffichageSequence(Cardinal ASequence, Cardinal ASortie, Boolean AVisible) {
  VerifierBorneParametre(ASequence, 0, static_cast<Int64>(FSequences.size()) - 1);
  VerifierBorneParametre(ASortie, Ecran, Imprimante);
  TypeSequence& S = FSequences[ASequence];
  if (S.AffichageSequence[ASortie] == AVisible) return;
  const TParametresModification P{CreerParametreCardinal(ASequence, u"PL"), CreerParametreCardinal(ASortie, u"TS"),
                                  CreerParametreBooleen(AVisible, u"AF")};
  ModifierGroupe(cOperationAffichageSequence, P, 3, 1, [&] { S.AffichageSequence[ASortie] = AVisible; });
}

void TParametresLibelle::RemplirSequencesParDefaut() {
  AvantModification();
  // One label per sequence of the grid's day, as the grid counts them now.
  FSequences.resize(FGrille->GetSequencesParJour());
  for (size_t I = 0; I < FSequences.size(); ++I) FSequences[I] = {IntToStr(I + 1), {true, true}};
  EnregistrerCommandeParametres(*this, cOperationSequencesDefaut);
}

void TParametresLibelle::AfficherBornesSequence(Cardinal APlace, Cardinal ADebut, Cardinal APlacesParSequence) {
  const Boolean Debut = EstBorne(APlace, 0, ADebut, APlacesParSequence);
  const Boolean Fin = EstBorne(APlace, 1, ADebut, APlacesParSequence);
  SetAfficherHeureLibelleHoraire(H_Debut, APlace, Ecran, Debut);
  SetAfficherHeureLibelleHoraire(H_Debut, APlace, Imprimante, Debut);
  SetAfficherHeureLibelleHoraire(H_Fin, APlace, Ecran, Fin);
  SetAfficherHeureLibelleHoraire(H_Fin, APlace, Imprimante, Fin);
}

void TParametresLibelle::RemplirLibelleHeures(Cardinal APlace, Cardinal APosition, Boolean ARepercuter,
                                              Boolean ADepuisSaisie, TDateTime AHeure) {
  const TParametresModification Commande{
      CreerParametreCardinal(APlace, u"HORAIREPLACE"), CreerParametreCardinal(APosition, u"HORAIREPOS"),
      CreerParametreBooleen(ARepercuter, u"HORAIREREPERCUTER"),
      CreerParametreBooleen(ADepuisSaisie, u"HORAIREDEPUISSAISIE"), CreerParametreDateTime(AHeure, u"HORAIREHEURE")};
  Libelle(APosition, APlace);  // both checked before anything changes
  const Cardinal PlacesParJour = static_cast<Cardinal>(FGrille->PlacesParJour());
  // Every place up to the end of the day is written: the lists must reach it.
  VerifierBorneParametre(PlacesParJour, 0, static_cast<Int64>(FLibellesHoraires[H_Fin].size()) - 1);
  if (ADepuisSaisie && (AHeure == 0 || !ARepercuter)) {
    SetHeureLibelleHoraire(APosition, APlace, AHeure);
  } else if (ADepuisSaisie) {
    const TDateTime Ancienne = GetHeure(APosition, APlace);
    if (AHeure == Ancienne) return;
    const TDateTime Ecart = AHeure - Ancienne;
    for (Cardinal I = APlace; I <= PlacesParJour; ++I) {
      if (I > APlace || APosition == H_Debut) SetHeureLibelleHoraire(H_Debut, I, GetHeure(H_Debut, I) + Ecart);
      SetHeureLibelleHoraire(H_Fin, I, GetHeure(H_Fin, I) + Ecart);
    }
  } else {
    const TDateTime DureePlace = FGrille->DureePlace();
    const Cardinal PlacesParSequence = FGrille->GetPlacesParSequence();
    const Cardinal FinDemiPension = FGrille->GetParametresGrille().DemiPensionFin;
    const Cardinal Decalage = PlacesParSequence == 0 ? 0 : FinDemiPension % PlacesParSequence;
    const Boolean ApresMidiDecale = FGrille->GetAvecHeuresPleinesApresMidi() && Decalage != 0;
    Cardinal K = 0;
    for (Cardinal I = APlace; I <= PlacesParJour; ++I, ++K) {
      if (ApresMidiDecale && I >= FinDemiPension) {
        AfficherBornesSequence(I, Decalage, PlacesParSequence);
        if (I == FinDemiPension && I > 0) SetAfficherHeureLibelleHoraire(H_Fin, I - 1, Imprimante, true);
      } else {
        AfficherBornesSequence(I, 0, PlacesParSequence);
      }
      SetHeureLibelleHoraire(H_Debut, I, AHeure + K * DureePlace);
      SetHeureLibelleHoraire(H_Fin, I, AHeure + (K + 1) * DureePlace);
    }
  }
  AvantModification();
  EnregistrerCommandeParametres(*this, cOperationRemplir, Commande);
}

TDateTime TParametresLibelle::GetHeure(Cardinal APosition, Cardinal APlace) const {
  const TypeInfosLibelleHoraire* L = LibelleSiPresent(APosition, APlace);
  return L ? L->Heure : 0;
}

String TParametresLibelle::GetLibelleHoraire(Cardinal APosition, Cardinal APlace) const {
  const TypeInfosLibelleHoraire* L = LibelleSiPresent(APosition, APlace);
  return L ? L->StrHeure : String();
}

Boolean TParametresLibelle::GetAfficherHeure(Cardinal APosition, Cardinal APlace, Cardinal ASortie) const {
  const TypeInfosLibelleHoraire* L = LibelleSiPresent(APosition, APlace);
  return L && ASortie <= Imprimante && L->AffichageHeure[ASortie];
}

String TParametresLibelle::GetLibelleBornePlace(Cardinal APlace) const {
  if (APlace == static_cast<Cardinal>(FGrille->PlacesParJour())) return GetLibelleHoraire(H_Fin, APlace - 1);
  return GetLibelleHoraire(H_Debut, APlace);
}

String TParametresLibelle::GetLibelleFinPlace(Cardinal APlace) const {
  const Cardinal PlacesParJour = static_cast<Cardinal>(FGrille->PlacesParJour());
  if (APlace + 1 == PlacesParJour) return GetLibelleHoraire(H_Fin, APlace);
  if (APlace == PlacesParJour) return GetLibelleHoraire(H_Fin, APlace - 1);
  return GetLibelleHoraire(H_Debut, APlace + 1);
}

void TParametresLibelle::SetSequences(const TSequenceDynArray& ASequences) {
  AvantModification();
  FSequences.assign(FGrille->GetSequencesParJour(), TypeSequence{});
  std::copy_n(ASequences.begin(), std::min(ASequences.size(), FSequences.size()), FSequences.begin());
}

void TParametresLibelle::RemplirLibellesHorairesParDefaut() {
  AvantModification();
  RedimensionnerLibelles();
  const Double Minutes = MinutesParPlaceGrille(*FGrille);
  const Cardinal PlacesParSequence = FGrille->GetPlacesParSequence();
  for (Cardinal C = 0; C < FLibellesHoraires[H_Debut].size(); ++C) {
    AfficherBornesSequence(C, 0, PlacesParSequence);
    SetHeureLibelleHoraire(H_Debut, C, cHuitHeures + Minutes * C / Double(MinsPerDay));
    SetHeureLibelleHoraire(H_Fin, C, cHuitHeures + Minutes * (C + 1) / Double(MinsPerDay));
  }
}

void TParametresLibelle::CalculerLibellesHoraires(TDateTime AHeure) {
  RedimensionnerLibelles();
  const Double Minutes = MinutesParPlaceGrille(*FGrille);
  const Cardinal PlacesParSequence = FGrille->GetPlacesParSequence();
  for (Cardinal I = 0; I < FLibellesHoraires[H_Debut].size(); ++I) {
    const Boolean Debut = EstBorne(I, 0, 0, PlacesParSequence), Fin = EstBorne(I, 1, 0, PlacesParSequence);
    const TDateTime HeureDebut = AHeure + Minutes * I / Double(MinsPerDay),
                    HeureFin = AHeure + Minutes * (I + 1) / Double(MinsPerDay);
    FLibellesHoraires[H_Debut][I] = {FormaterHeure(HeureDebut), HeureDebut, {Debut, Debut}};
    FLibellesHoraires[H_Fin][I] = {FormaterHeure(HeureFin), HeureFin, {Fin, Fin}};
  }
}

String TParametresLibelle::FormaterHeure(TDateTime AHeure) {
  Word Heures, Minutes, Secondes, Millisecondes;
  DecodeTime(AHeure, Heures, Minutes, Secondes, Millisecondes);
  return DeuxChiffres(Heures) + FormatSettings().TimeSeparator + DeuxChiffres(Minutes);
}

TDateTime TParametresLibelle::HeureDeTexte(StringView ATexte) {
  const size_t H = ATexte.find(u'h');
  StringView TexteMinutes = H == StringView::npos ? StringView(u"0") : Trim(ATexte.substr(H + 1));
  if (TexteMinutes.empty()) TexteMinutes = u"0";
  Int64 Heures = 0, Minutes = 0;
  if (!EssayerEntierDecimal(Trim(ATexte.substr(0, H)), Heures, 0, 23) ||
      !EssayerEntierDecimal(TexteMinutes, Minutes, 0, 59))
    return 0;
  return EncodeTime(static_cast<Word>(Heures), static_cast<Word>(Minutes), 0, 0);
}

void TParametresLibelle::NormaliserTexteHeure(String& ATexte) {
  if (ATexte.size() == 4) ATexte.insert(ATexte.begin(), u'0');
  else if (ATexte.size() == 5 && ATexte[2] != u'h') ATexte[2] = u'h';
}

namespace {
TParametresLibelle& LibelleRejoue(TParametresBase& A) { return static_cast<TParametresLibelle&>(A); }

// The hour label that a replayed command names: its position and its place.
bool LireLibelleHoraire(const TDictionnaireParametres& P, Cardinal& APosition, Cardinal& APlace) {
  return P.TryGetCardinal(u"HORAIREPOS", APosition) && P.TryGetCardinal(u"HORAIREPLACE", APlace);
}

// The replay of one value of an hour label: ALire (a dictionary's TryGet) reads it under ACle,
// ASetter sets it; nothing when the label or the value is missing.
template <class T, auto ALire, auto ASetter>
void RejouerValeurLibelleHoraire(TParametresBase& A, const TDictionnaireParametres& P, const char16_t* ACle) {
  Cardinal Position, Place;
  T Valeur;
  if (LireLibelleHoraire(P, Position, Place) && (P.*ALire)(ACle, Valeur)) (LibelleRejoue(A).*ASetter)(Position, Place, Valeur);
}
}  // namespace

void TParametresLibelle::RejouerLibellesHoraires(TParametresBase& A, const TDictionnaireParametres&) {
  LibelleRejoue(A).ReinitialiserLibellesHoraires();
}

void TParametresLibelle::RejouerHeureLibelleHoraire(TParametresBase& A, const TDictionnaireParametres& P) {
  RejouerValeurLibelleHoraire<TDateTime, &TDictionnaireParametres::TryGetDateTime, &TParametresLibelle::SetHeureLibelleHoraire>(
      A, P, u"HORAIREHEURE");
}

void TParametresLibelle::RejouerAfficherHeureLibelleHoraire(TParametresBase& A, const TDictionnaireParametres& P) {
  Cardinal Position, Place, Sortie;
  Boolean Visible;
  if (LireLibelleHoraire(P, Position, Place) && P.TryGetCardinal(u"HORAIRESORTIE", Sortie) &&
      P.TryGetBoolean(u"HORAIREVISIBLE", Visible))
    LibelleRejoue(A).SetAfficherHeureLibelleHoraire(Position, Place, Sortie, Visible);
}

void TParametresLibelle::RejouerLibelleHeures(TParametresBase& A, const TDictionnaireParametres& P) {
  Cardinal Place, Position;
  Boolean Repercuter, DepuisSaisie;
  TDateTime Heure;
  if (LireLibelleHoraire(P, Position, Place) && P.TryGetBoolean(u"HORAIREREPERCUTER", Repercuter) &&
      P.TryGetBoolean(u"HORAIREDEPUISSAISIE", DepuisSaisie) && P.TryGetDateTime(u"HORAIREHEURE", Heure))
    LibelleRejoue(A).RemplirLibelleHeures(Place, Position, Repercuter, DepuisSaisie, Heure);
}

void TParametresLibelle::RejouerStrLibelleHoraire(TParametresBase& A, const TDictionnaireParametres& P) {
  RejouerValeurLibelleHoraire<String, &TDictionnaireParametres::TryGetChaine, &TParametresLibelle::SetStrLibelleHoraire>(
      A, P, u"HORAIRESTRHEURE");
}

void TParametresLibelle::RejouerStrSequence(TParametresBase& A, const TDictionnaireParametres& P) {
  LibelleRejoue(A).SetStrSequence(P.GetCardinal(u"PL"), P.GetChaine(u"ST"));
}

void TParametresLibelle::RejouerAffichageSequence(TParametresBase& A, const TDictionnaireParametres& P) {
  LibelleRejoue(A).SetAffichageSequence(P.GetCardinal(u"PL"), P.GetCardinal(u"TS"), P.GetBoolean(u"AF"));
}

void TParametresLibelle::RejouerSequencesParDefaut(TParametresBase& A, const TDictionnaireParametres&) {
  LibelleRejoue(A).RemplirSequencesParDefaut();
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresLibelle)

}  // namespace qv
