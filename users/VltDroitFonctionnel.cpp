#include "users/VltDroitFonctionnel.h"

#include <bit>
#include <cmath>

namespace qv {

// ---- The set --------------------------------------------------------------------------------

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::Intervalle(Byte ADebut, Byte AFin) {
  TypeEnsembleDroitsFonctionnels E;
  for (Integer I = ADebut; I <= AFin; ++I) E.Inclure(Byte(I));
  return E;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::DeOctets(const TBytes& ADroits) {
  TypeEnsembleDroitsFonctionnels E;
  const size_t N = std::min<size_t>(ADroits.size(), TailleOctets);
  for (size_t I = 0; I < N; ++I) E.FOctets[I] = ADroits[I];
  return E;
}

TBytes TypeEnsembleDroitsFonctionnels::EnOctets() const { return TBytes(FOctets.begin(), FOctets.end()); }

bool TypeEnsembleDroitsFonctionnels::EstVide() const {
  for (Byte O : FOctets)
    if (O) return false;
  return true;
}

Integer TypeEnsembleDroitsFonctionnels::Nombre() const {
  Integer N = 0;
  for (Byte O : FOctets) N += std::popcount(unsigned(O));
  return N;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator+(const TypeEnsembleDroitsFonctionnels& B) const {
  TypeEnsembleDroitsFonctionnels R;
  for (Integer I = 0; I < TailleOctets; ++I) R.FOctets[I] = FOctets[I] | B.FOctets[I];
  return R;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator*(const TypeEnsembleDroitsFonctionnels& B) const {
  TypeEnsembleDroitsFonctionnels R;
  for (Integer I = 0; I < TailleOctets; ++I) R.FOctets[I] = FOctets[I] & B.FOctets[I];
  return R;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator-(const TypeEnsembleDroitsFonctionnels& B) const {
  TypeEnsembleDroitsFonctionnels R;
  for (Integer I = 0; I < TailleOctets; ++I) R.FOctets[I] = FOctets[I] & Byte(~B.FOctets[I]);
  return R;
}

// ---- Masks ----------------------------------------------------------------------------------

TypeEnsembleDroitsFonctionnels MasqueDroitsModification() {
  return TypeEnsembleDroitsFonctionnels::Intervalle(1, 108) + TypeEnsembleDroitsFonctionnels::Intervalle(140, 176);
}

TypeEnsembleDroitsFonctionnels MasqueDroitsConsultation() {
  return TypeEnsembleDroitsFonctionnels::Intervalle(140, 176) + TypeEnsembleDroitsFonctionnels::Intervalle(220, 235);
}

TypeEnsembleDroitsFonctionnels EnsembleDroitsParDefaut() { return TypeEnsembleDroitsFonctionnels::Intervalle(1, 255); }

TypeEnsembleDroitsFonctionnels MasqueDroitsDeGenreAutorisation(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_ModifRestreinte:
    case TypeGenreAutorisation::GA_Consult: return MasqueDroitsConsultation();
    default: return MasqueDroitsModification();
  }
}

// ---- Week counts ----------------------------------------------------------------------------

namespace {

std::optional<TypeDatesAnneeScolaire> GDatesAnneeScolaireDroits;

constexpr Byte CPremierElementNbSemainesAvant = 223;
constexpr Byte CPremierElementNbSemainesApres = 229;
constexpr Integer CNombrePoidsNbSemaines = 6;  // weights 1 to 32

TypeEnsembleDroitsFonctionnels CoderNbSemaines(Cardinal ANbSemaines, Byte APremierElement) {
  TypeEnsembleDroitsFonctionnels E;
  if (Int64(ANbSemaines) > NbSemainesAnneeScolaire(false)) return E;
  // Greedy on the weights 32 down to 2, then a remaining 1; a count above 63 keeps only what
  // those weights can hold.
  Cardinal N = ANbSemaines;
  for (Integer Rang = CNombrePoidsNbSemaines - 1; Rang >= 1 && N > 1; --Rang) {
    const Cardinal Poids = Cardinal(1) << Rang;
    if (N >= Poids) {
      E.Inclure(Byte(APremierElement + Rang));
      N %= Poids;
    }
  }
  if (N == 1) E.Inclure(APremierElement);
  return E;
}

Cardinal SommeNbSemaines(const TypeEnsembleDroitsFonctionnels& AEnsemble, Byte APremierElement) {
  Cardinal S = 0;
  for (Integer Rang = 0; Rang < CNombrePoidsNbSemaines; ++Rang)
    if (AEnsemble.Contient(Byte(APremierElement + Rang))) S += Cardinal(1) << Rang;
  return S;
}

}  // namespace

void SetDatesAnneeScolaireCourante(const std::optional<TypeDatesAnneeScolaire>& ADates) {
  GDatesAnneeScolaireDroits = ADates;
}

std::optional<TypeDatesAnneeScolaire> GetDatesAnneeScolaireCourante() { return GDatesAnneeScolaireDroits; }

Int64 NbSemainesAnneeScolaire(bool ADecodage) {
  if (!GDatesAnneeScolaireDroits) return 0;
  const TypeDatesAnneeScolaire& D = *GDatesAnneeScolaireDroits;
  if (ADecodage && D.DerniereDate < D.PremierJourPremiereSemaine) return 0;
  const double Jours = std::trunc(D.DerniereDate - D.PremierJourPremiereSemaine);
  if (!std::isfinite(Jours) || std::fabs(Jours) > 1e12) return 0;
  return Int64(Jours) / 7 + 1;
}

TypeEnsembleDroitsFonctionnels CoderNbSemainesAvant(Cardinal ANbSemaines) {
  return CoderNbSemaines(ANbSemaines, CPremierElementNbSemainesAvant);
}

TypeEnsembleDroitsFonctionnels CoderNbSemainesApres(Cardinal ANbSemaines) {
  return CoderNbSemaines(ANbSemaines, CPremierElementNbSemainesApres);
}

Cardinal DecoderNbSemainesAvant(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  if (!GDatesAnneeScolaireDroits) return 0;
  const Cardinal S = SommeNbSemaines(AEnsemble, CPremierElementNbSemainesAvant);
  return NbSemainesAnneeScolaire(true) < Int64(S) ? 0 : S;
}

Cardinal DecoderNbSemainesApres(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  if (!GDatesAnneeScolaireDroits) return 0;
  const Cardinal S = SommeNbSemaines(AEnsemble, CPremierElementNbSemainesApres);
  return NbSemainesAnneeScolaire(true) < Int64(S) ? 1 : S;
}

// ---- Record and set -------------------------------------------------------------------------

TypeEnsembleDroitsFonctionnels DroitsFonctionnelsEnEnsemble(const TypeDroitsFonctionnels& ADroits) {
  TypeEnsembleDroitsFonctionnels E;
#define QV_DROIT_VERS_ENSEMBLE(Nom, Element) \
  if (ADroits.Nom) E.Inclure(Element);
#define QV_DROIT_IGNORE(Nom)
  QV_CHAMPS_DROITS_FONCTIONNELS(QV_DROIT_VERS_ENSEMBLE, QV_DROIT_IGNORE, QV_DROIT_IGNORE)
#undef QV_DROIT_VERS_ENSEMBLE
  E += CoderNbSemainesAvant(ADroits.NbSemainesAvantConsult);
  E += CoderNbSemainesApres(ADroits.NbSemainesApresConsult);
  return E;
}

TypeDroitsFonctionnels EnsembleEnDroitsFonctionnels(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  TypeDroitsFonctionnels D;
#define QV_DROIT_DEPUIS_ENSEMBLE(Nom, Element) D.Nom = AEnsemble.Contient(Element);
  QV_CHAMPS_DROITS_FONCTIONNELS(QV_DROIT_DEPUIS_ENSEMBLE, QV_DROIT_IGNORE, QV_DROIT_IGNORE)
#undef QV_DROIT_DEPUIS_ENSEMBLE
#undef QV_DROIT_IGNORE
  D.NbSemainesAvantConsult = DecoderNbSemainesAvant(AEnsemble);
  D.NbSemainesApresConsult = DecoderNbSemainesApres(AEnsemble);
  return D;
}

// ---- Default rights and built-in groups -----------------------------------------------------

TBytes DroitsParDefaut() { return EnsembleDroitsParDefaut().EnOctets(); }

std::vector<TypeGroupeUtilisateursInitialVLT> GroupesUtilisateursInitiauxVLT() {
  TypeDroitsFonctionnels Cpe = EnsembleEnDroitsFonctionnels(EnsembleDroitsParDefaut());
  Cpe.AccesCahierDeTexte = Cpe.SaisieCahierDeTexte = Cpe.AccesRecapCahierDeTexte = false;
  Cpe.AccesAbsenceProfesseur = Cpe.AccesEmploiDuTempsProfesseur = Cpe.ModifProfilProfesseur = false;
  Cpe.SaisieDeNotes = Cpe.ModifParametrageBulletin = Cpe.SuspensionImport = Cpe.AccesSuiviPluriAnnuel = false;

  TypeDroitsFonctionnels Surveillants;
  Surveillants.SaisieAbsence = Surveillants.AccesTouteAbsence = Surveillants.AccesStatistiqueAbsClasse = true;

  // What the guidance counsellors and the social workers share.
  TypeDroitsFonctionnels Social;
  Social.AccesPublipostageVS = Social.AccesFicheEleve = Social.AccesNoteResultat = Social.AccesReleve = true;
  Social.AccesBilanAnnuel = Social.AccesFicheBrevet = Social.AccesBulletinEleve = Social.AccesTouteAbsence = true;
  Social.AccesStatistiqueAbsClasse = Social.AccesDossierEleve = true;

  TypeDroitsFonctionnels Orientation = Social;
  Orientation.ModifSimulation = Orientation.EnvoiSMSAutoriseVS = Orientation.SaisieOrientation = true;
  Orientation.AccesOrientation = Orientation.AccesStatOrientation = true;

  TypeDroitsFonctionnels Infirmerie;
  Infirmerie.AccesPhotoEleve = Infirmerie.AccesFicheEleve = Infirmerie.AccesSuiviAdministratif = true;
  Infirmerie.AccesDossierEleve = Infirmerie.AccesDossierEleveInfirmerie = Infirmerie.AccesDossierEleveDispense = true;

  TypeDroitsFonctionnels Conseil;
  Conseil.AccesConseilDeClasseBulletin = Conseil.AccesConseilDeClasseSaisieAppGenBulletin = true;
  Conseil.AccesConseilDeClasseSaisieAppProfesseur = Conseil.AccesConseilDeClasseReleveDeNote = true;
  Conseil.AccesConseilDeClasseResultatGraphe = Conseil.AccesConseilDeClasseSuiviPluriAnnuel = true;
  Conseil.AccesConseilDeClasseOrientation = Conseil.AccesConseilDeClasseDossierVieScolaire = true;
  Conseil.AccesConseilDeClasseCompteRendu = Conseil.AccesConseilDeClasseSaisieOrientation = true;
  Conseil.AccesConseilDeClasseSaisieDossierVieScolaire = true;

  return {
      {u"CPE", DroitsFonctionnelsEnEnsemble(Cpe)},
      {u"Surveillants", DroitsFonctionnelsEnEnsemble(Surveillants)},
      {u"Conseillers d'orientation", DroitsFonctionnelsEnEnsemble(Orientation)},
      {u"Encadrement social", DroitsFonctionnelsEnEnsemble(Social)},
      {u"Infirmier(e)", DroitsFonctionnelsEnEnsemble(Infirmerie)},
      {u"Conseil de classe", DroitsFonctionnelsEnEnsemble(Conseil)},
  };
}

}  // namespace qv
