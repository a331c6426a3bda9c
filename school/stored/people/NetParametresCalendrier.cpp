#include "school/stored/people/NetParametresCalendrier.h"

#include <cmath>
#include <cstring>

#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

namespace {
constexpr std::array<TypeFrequencePlace, 3> cFrequences = {H, QZ1, QZ2};
constexpr const auto& cPeriodes = cPeriodesNotationOfficielles;
}  // namespace

// ---------------------------------------------------------------------------------------------
// "ANNEE"

void TNetParametresAnnee::EcrireDates(IFormatter* AFormatter) {
  const auto& A = Objet<TParametresAnnee>();
  fil::Ecrire(AFormatter, std::trunc(A.GetPremiereDate()));
  fil::Ecrire(AFormatter, std::trunc(A.GetDerniereDate()));
}

void TNetParametresAnnee::LireDates(IFormatter* AFormatter) {
  const Double Premiere = fil::Lire<Double>(AFormatter);
  const Double Derniere = fil::Lire<Double>(AFormatter);
  Objet<TParametresAnnee>().SetPremiereEtDerniereDate(true, Derniere, Premiere);
}

void TNetParametresAnnee::EcrireSemaines(IFormatter* AFormatter) {
  for (TypeFrequencePlace F : cFrequences)
    fil::Ecrire(AFormatter, TMethodesDomaine::DomaineEnInt64(Objet<TParametresAnnee>().GetDomaineFrequence(F)));
}

// A base of this product below 20 has its week sets from its timetabling block: these are dropped.
void TNetParametresAnnee::LireSemaines(IFormatter* AFormatter) {
  const bool SemainesDuBlocKRT = DeProduit(PQV_VELTRAC) && VersionAvant({20});
  for (TypeFrequencePlace F : cFrequences) {
    const Int64 Semaines = fil::Lire<Int64>(AFormatter);
    if (!SemainesDuBlocKRT) Objet<TParametresAnnee>().SetDomaineFrequence(F, TMethodesDomaine::Int64EnDomaine(Semaines));
  }
}

void TNetParametresAnnee::LireEnquete(IFormatter* AFormatter) { LireDonneesEnqueteDansAnnee(*this, AFormatter); }

void TNetParametresAnnee::LireAvant12(IFormatter* AFormatter) {
  auto& A = Objet<TParametresAnnee>();
  const Double Premiere = fil::Lire<Double>(AFormatter);
  const Double Derniere = fil::Lire<Double>(AFormatter);
  A.SetPremiereEtDerniereDate(false, Derniere, Premiere);
  VerifierCanari(AFormatter);
  for (TypePeriodeNotationOfficielle P : cPeriodes) A.SetDateFinPeriodeNotationOfficielle(P, fil::Lire<Double>(AFormatter));
  VerifierCanari(AFormatter);
  A.SetDateNotationDebut(fil::Lire<Double>(AFormatter));
  A.SetDateNotationFin(fil::Lire<Double>(AFormatter));
  A.SetAnneeScolaire(fil::Lire<String>(AFormatter));
  // The worked days and free half-days of such a base belong to the grid, by its positions.
  TypeJoursOuvres Ouvres{};
  VerifierCanari(AFormatter);
  for (Boolean& Jour : Ouvres) Jour = fil::Lire<Boolean>(AFormatter);
  VerifierCanari(AFormatter);
  std::array<Boolean, 14> DemiJours{};
  VerifierCanari(AFormatter);
  for (Boolean& Drapeau : DemiJours) Drapeau = fil::Lire<Boolean>(AFormatter);
  VerifierCanari(AFormatter);
  DonnerJoursAnciensGrille(A.GetGrille(), Ouvres, DemiJours);
}

void DonnerJoursAnciensGrille(TParametresGrille* AGrille, const std::array<Boolean, 7>& AOuvres,
                              const std::array<Boolean, 14>& ADemiJours) {
  if (!AGrille) return;
  AGrille->SetJoursOuvres(AOuvres);
  for (Cardinal J = 0; J < 7; ++J)
    for (Cardinal D = 0; D < 2; ++D) AGrille->SetJourLibre(D, J, (ADemiJours[2 * J + D] != 0) != (AOuvres[J] != 0));
}

// ---------------------------------------------------------------------------------------------
// "GRL": the rules of its declaration.

void TNetParametresGrille::EcrireDemiPension(IFormatter* AFormatter) {
  const TypeParametresGrille& DP = Objet<TParametresGrille>().GetParametresGrille();
  fil::Ecrire(AFormatter, DP.DemiPensionActivation);
  fil::Ecrire(AFormatter, DP.DemiPensionActivationRepartition);
  fil::Ecrire(AFormatter, DP.DemiPensionDebut);
  fil::Ecrire(AFormatter, DP.DemiPensionFin);
  for (const TypeServiceDemiPension& S : DP.ServicesDemiPension) {
    fil::Ecrire(AFormatter, S.Debut);
    fil::Ecrire(AFormatter, S.Fin);
    fil::Ecrire(AFormatter, S.Effectif);
    for (const TypeLigneRemplissage& Semaine : S.Remplissage.FElements)
      for (Cardinal Valeur : Semaine.FElements) fil::Ecrire(AFormatter, Valeur);
    fil::Ecrire(AFormatter, S.Actif);
  }
}

void TNetParametresGrille::LireDemiPension(IFormatter* AFormatter) {
  auto& G = Objet<TParametresGrille>();
  const Boolean Activation = fil::Lire<Boolean>(AFormatter);
  G.SetDemiPensionActivations(Activation, fil::Lire<Boolean>(AFormatter));
  const Cardinal Debut = fil::Lire<Cardinal>(AFormatter);
  G.SetDemiPensionDebutFin(Debut, fil::Lire<Cardinal>(AFormatter));
  for (Cardinal S = 0; S < 4; ++S) {
    const Cardinal DebutService = fil::Lire<Cardinal>(AFormatter);
    G.SetServiceDemiPensionDebutFin(S, DebutService, fil::Lire<Cardinal>(AFormatter));
    G.SetEffectifServiceDemiPension(S, fil::Lire<Cardinal>(AFormatter));
    TypeRemplissage Remplissage{};
    // The weeks' counts in a row: taken where the formatter holds them (the very bytes the reads
    // one by one would take), else read one by one, which also refuses a cut file.
    constexpr size_t cTailleRemplissage = TypeRemplissage::Nombre * TypeLigneRemplissage::Nombre * sizeof(Cardinal);
    if (const Byte* EnPlace = AFormatter->LireTamponEnPlace(static_cast<Integer>(cTailleRemplissage))) {
      for (TypeLigneRemplissage& Semaine : Remplissage.FElements)
        for (Cardinal& Valeur : Semaine.FElements) {
          std::memcpy(&Valeur, EnPlace, sizeof(Cardinal));
          EnPlace += sizeof(Cardinal);
        }
    } else {
      for (TypeLigneRemplissage& Semaine : Remplissage.FElements)
        for (Cardinal& Valeur : Semaine.FElements) Valeur = fil::Lire<Cardinal>(AFormatter);
    }
    G.SetRemplissageServiceDemiPension(S, Remplissage);
    G.SetServiceDemiPensionActif(S, fil::Lire<Boolean>(AFormatter));
  }
}

void TNetParametresGrille::EcrireJoursDemiPension(IFormatter* AFormatter) {
  for (Boolean Jour : Objet<TParametresGrille>().GetJoursConcernesDemiPension()) fil::Ecrire(AFormatter, Jour);
}

void TNetParametresGrille::LireJoursDemiPension(IFormatter* AFormatter) {
  auto& G = Objet<TParametresGrille>();
  for (Cardinal J = 0; J < 7; ++J) G.SetJourConcerneDemiPension(J, fil::Lire<Boolean>(AFormatter));
}

void TNetParametresGrille::EcrireInterClasses(IFormatter* AFormatter) {
  const auto& G = Objet<TParametresGrille>();
  for (size_t I = 0; I < 2; ++I) {
    fil::Ecrire(AFormatter, G.GetInterClasses().Actif[I]);
    fil::Ecrire(AFormatter, static_cast<Cardinal>(G.GetInterClasses().Place[I]));
  }
}

void TNetParametresGrille::LireInterClasses(IFormatter* AFormatter) {
  auto& G = Objet<TParametresGrille>();
  for (Cardinal I = 1; I <= 2; ++I) {
    G.SetInterClasseActive(I, fil::Lire<Boolean>(AFormatter));
    G.SetPlaceInterClasse(I, static_cast<Integer>(fil::Lire<Cardinal>(AFormatter)));
  }
}

void TNetParametresGrille::EcrireJoursLibres(IFormatter* AFormatter) {
  for (const auto& DemiJournee : Objet<TParametresGrille>().GetJoursLibres())
    for (Boolean Libre : DemiJournee) fil::Ecrire(AFormatter, Libre);
}

void TNetParametresGrille::LireJoursLibres(IFormatter* AFormatter) {
  auto& G = Objet<TParametresGrille>();
  for (Cardinal D = 0; D < 2; ++D)
    for (Cardinal J = 0; J < 7; ++J) G.SetJourLibre(D, J, fil::Lire<Boolean>(AFormatter));
}

// Bases below 20.0.0.0 store no absence place: the half-board end gives it.
void TNetParametresGrille::LirePlaceAbsenceAvant20(IFormatter*) {
  auto& G = Objet<TParametresGrille>();
  G.SetPlaceDemiJourneeAbsence(G.GetParametresGrille().DemiPensionFin);
}

// ---------------------------------------------------------------------------------------------
// "LIBL"

namespace {
constexpr Integer cMaximumAnciensLibelles = 145;
}  // namespace

void TNetParametresLibelle::EcrireHoraires(IFormatter* AFormatter) {
  const auto& L = Objet<TParametresLibelle>();
  const TParametresGrille* Grille = Autre<TParametresGrille>();
  const Integer N = Grille ? Grille->DernierePlaceJour() + 1 : 0;
  fil::Ecrire(AFormatter, N);
  for (Cardinal Position : {0u, 1u})
    for (Cardinal Place = 0; Place < static_cast<Cardinal>(N); ++Place) {
      fil::Ecrire(AFormatter, L.GetHeure(Position, Place));
      fil::Ecrire(AFormatter, L.GetAfficherHeure(Position, Place, 0));
      fil::Ecrire(AFormatter, L.GetAfficherHeure(Position, Place, 1));
    }
}

void TNetParametresLibelle::LireHoraires(IFormatter* AFormatter) {
  auto& L = Objet<TParametresLibelle>();
  const Integer N = fil::Lire<Integer>(AFormatter);
  VerifierNombreLisible(AFormatter, N, 2 * (8 + 2));
  if (static_cast<size_t>(N) >= L.GetLibellesHoraires()[0].size()) L.ReinitialiserLibellesHoraires();
  for (Cardinal Position : {0u, 1u})
    for (Cardinal Place = 0; Place < static_cast<Cardinal>(N); ++Place) {
      L.SetHeureLibelleHoraire(Position, Place, fil::Lire<Double>(AFormatter));
      for (Cardinal Sortie : {0u, 1u})
        L.SetAfficherHeureLibelleHoraire(Position, Place, Sortie, fil::Lire<Boolean>(AFormatter));
    }
}

// The timetabling product below 16.0.2: a Canary and 7 Strings, dropped.
void TNetParametresLibelle::LireJoursKRT(IFormatter* AFormatter) {
  VerifierCanari(AFormatter);
  for (Integer I = 0; I < 7; ++I) fil::Lire<String>(AFormatter);
}

// As many sequences as the grid has (the reader takes their number from it).
void TNetParametresLibelle::EcrireSequences(IFormatter* AFormatter) {
  const auto& L = Objet<TParametresLibelle>();
  const TParametresGrille* Grille = Autre<TParametresGrille>();
  const size_t Sequences = Grille ? Grille->GetSequencesParJour() : 0;
  for (size_t I = 0; I < Sequences; ++I) {
    const TParametresLibelle::TypeSequence S = I < L.GetSequences().size() ? L.GetSequences()[I] : TParametresLibelle::TypeSequence{};
    fil::Ecrire(AFormatter, S.StrSequence);
    fil::Ecrire(AFormatter, S.AffichageSequence[0]);
    fil::Ecrire(AFormatter, S.AffichageSequence[1]);
  }
}

void TNetParametresLibelle::LireSequences(IFormatter* AFormatter) {
  auto& L = Objet<TParametresLibelle>();
  const TParametresGrille* Grille = Autre<TParametresGrille>();
  const Cardinal Sequences = Grille ? Grille->GetSequencesParJour() : 0;
  if (L.GetSequences().size() != Sequences) L.SetSequences(L.GetSequences());
  for (Cardinal S = 0; S < Sequences; ++S) {
    L.SetStrSequence(S, fil::Lire<String>(AFormatter));
    for (Cardinal Sortie : {0u, 1u}) L.SetAffichageSequence(S, Sortie, fil::Lire<Boolean>(AFormatter));
  }
}

// This product's bases below 11: no name, the oldest records.
void TNetParametresLibelle::LireAvant11(IFormatter* AFormatter) {
  Objet<TParametresLibelle>().InitialiserValeurs();
  LireAnciensLibelles(AFormatter, 24, 8);
}

void TNetParametresLibelle::LireAvant20(IFormatter* AFormatter) { LireAnciensLibelles(AFormatter, 32, 16); }

void TNetParametresLibelle::LireAnciensLibelles(IFormatter* AFormatter, Integer ATaille, Integer ADecalage) {
  auto& L = Objet<TParametresLibelle>();
  const TParametresGrille* Grille = Autre<TParametresGrille>();
  const Integer N = Grille ? Grille->DernierePlaceJour() + 1 : 0;
  if (N > cMaximumAnciensLibelles) throw EExceptionLectureFichier(Texte(SNombreParametresBaseIncorrect, {N}));
  VerifierNombreLisible(AFormatter, Int64(2) * N, ATaille);
  std::array<std::vector<TBytes>, 2> Listes;
  for (auto& Liste : Listes)
    for (Integer Place = 0; Place < N; ++Place) Liste.push_back(fil::LireOctets(AFormatter, ATaille));
  if (static_cast<size_t>(N) > L.GetLibellesHoraires()[0].size()) L.ReinitialiserLibellesHoraires();
  for (Cardinal Position : {0u, 1u})
    for (Integer Place = 0; Place + 1 < N; ++Place) {
      const TBytes& O = Listes[Position][static_cast<size_t>(Place)];
      // Below 11 an old label longer than its 5 characters makes the record count as empty.
      const bool Vide = ATaille == 24 && O[0] > 5;
      Double Heure = 0;
      if (!Vide) std::memcpy(&Heure, O.data() + ADecalage, sizeof(Heure));
      L.SetHeureLibelleHoraire(Position, static_cast<Cardinal>(Place), Heure);
      for (Cardinal Sortie : {0u, 1u})
        L.SetAfficherHeureLibelleHoraire(Position, static_cast<Cardinal>(Place), Sortie,
                                         !Vide && O[static_cast<size_t>(ADecalage + 8) + Sortie] != 0);
    }
}

}  // namespace qv
