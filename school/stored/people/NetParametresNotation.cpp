/*
 * Moves the calculator's rules and the absence survey between their parameter objects and a
 * stream, with a write routine and a read routine for each part. The values are stored without
 * names or tags, so both routines of a pair must go through the same values, in the same order and
 * widths; a change on one side needs its mirror on the other. The survey can also be read from
 * inside another block, which then hands the stream over to the survey's own block.
 */
#include "school/stored/people/NetParametresNotation.h"

#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_DEP.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// "CALC": the rules of its declaration.

void TNetParametresCalculateur::EcrireOptions(IFormatter* AFormatter) {
  const auto& C = Objet<TParametresCalculateur>();
  for (Integer Option : C.GetOptionsCalcul()) fil::Ecrire(AFormatter, Option);
  // Starts at 1, so entry 0 of the criteria is not stored; LireOptions skips it too and leaves it
  // as it was in the object.
  for (size_t Critere = 1; Critere < C.GetOptionsMultiCalcul().size(); ++Critere) {
    const TypeOptionMultiCalcul& M = C.GetOptionsMultiCalcul()[Critere];
    fil::Ecrire(AFormatter, M.Debut);
    fil::Ecrire(AFormatter, M.Fin);
    fil::Ecrire(AFormatter, M.Pas);
  }
}

void TNetParametresCalculateur::LireOptions(IFormatter* AFormatter) {
  auto& C = Objet<TParametresCalculateur>();
  // No count precedes the options in the stream: the size of the object's own array decides how
  // many Integers are taken.
  for (Cardinal Critere = 0; Critere < C.GetOptionsCalcul().size(); ++Critere)
    C.SetOptionCalcul(Critere, fil::Lire<Integer>(AFormatter));
  for (Integer Critere = 1; Critere < cNombreOptionsMultiCalcul; ++Critere) {
    // Start and end go into locals because C++ does not fix the order in which arguments are
    // evaluated; with three reads inside the call, the values could be swapped.
    const Integer Debut = fil::Lire<Integer>(AFormatter);
    const Integer Fin = fil::Lire<Integer>(AFormatter);
    C.SetOptionMultiCalcul(Critere, Debut, Fin, fil::Lire<Integer>(AFormatter));
  }
}

void TNetParametresCalculateur::EcrireAssouplissements(IFormatter* AFormatter) {
  for (const TypeAssouplissement& A : Objet<TParametresCalculateur>().GetAssouplissements()) {
    fil::Ecrire(AFormatter, A.Actif);
    fil::Ecrire(AFormatter, A.NbViolations);
    fil::Ecrire(AFormatter, A.Seuil1);
    fil::Ecrire(AFormatter, A.Seuil2);
  }
}

void TNetParametresCalculateur::LireAssouplissements(IFormatter* AFormatter) {
  auto& C = Objet<TParametresCalculateur>();
  for (Cardinal Genre = 0; Genre < C.GetAssouplissements().size(); ++Genre) {
    TypeAssouplissement A;
    A.Actif = fil::Lire<Boolean>(AFormatter);
    A.NbViolations = fil::Lire<Byte>(AFormatter);
    A.Seuil1 = fil::Lire<ShortInt>(AFormatter);
    A.Seuil2 = fil::Lire<ShortInt>(AFormatter);
    C.SetAssouplissement(Genre, A);
  }
}

void TNetParametresCalculateur::EcrirePriorites(IFormatter* AFormatter) {
  for (const TypeListePrioOptim& Liste : Objet<TParametresCalculateur>().GetPrioritesOptimisation())
    for (TypeChoixOptim Choix : Liste) fil::Ecrire(AFormatter, static_cast<Byte>(Choix));
}

void TNetParametresCalculateur::LirePriorites(IFormatter* AFormatter) {
  auto& C = Objet<TParametresCalculateur>();
  for (Cardinal Type = 0; Type < 2; ++Type) {
    TypeListePrioOptim Liste{};
    for (TypeChoixOptim& Choix : Liste) Choix = EnumerationVerifiee<TypeChoixOptim>(fil::Lire<Byte>(AFormatter));
    // Set once its choices have been read, so a value refused halfway does not leave a half-filled
    // list in the object.
    C.SetPrioritesOptimisation(Type, Liste);
  }
}

// ---------------------------------------------------------------------------------------------
// "DEP": the survey's part (Canary, for half-days 0 and 1 the count and the dates, Canary, the
// worked half-days).

void TNetParametresDEP::EcrireEnquete(IFormatter* AFormatter) {
  const auto& D = Objet<TParametresDEP>();
  EcrireCanari(AFormatter);
  for (TypeDemiJournee DemiJour : {Matin, ApresMidi}) {
    const std::vector<TDateTime>& Dates = D.GetJoursFermeture().Ensemble(DemiJour).Dates();
    // The count tells the reader where a half-day's dates stop: two closed mornings and no closed
    // afternoon give 2, date, date, 0.
    fil::Ecrire(AFormatter, static_cast<Integer>(Dates.size()));
    for (TDateTime Date : Dates) fil::Ecrire(AFormatter, Date);
  }
  EcrireCanari(AFormatter);
  fil::Ecrire(AFormatter, D.GetNbDemiJourneesOuvrees());
}

void TNetParametresDEP::LireEnquete(IFormatter* AFormatter) {
  auto& D = Objet<TParametresDEP>();
  VerifierCanari(AFormatter);
  TArrayDemiJourOfTDateTime Jours;
  for (Cardinal DemiJour : {0u, 1u}) {
    const Integer Nombre = fil::Lire<Integer>(AFormatter);
    // Checked before the loop, at 8 bytes for each date (one Double), so that a corrupt count does
    // not drive the reads.
    VerifierNombreLisible(AFormatter, Nombre, 8);
    for (Integer I = 0; I < Nombre; ++I) Jours.Modifier(DemiJour, true, fil::Lire<Double>(AFormatter));
  }
  D.SetJoursFermeture(Jours);
  VerifierCanari(AFormatter);
  D.SetNbDemiJourneesOuvrees(fil::Lire<Integer>(AFormatter));
}

void LireDonneesEnqueteDansAnnee(TNetParametresBaseDorvan& ABloc, IFormatter* AFormatter) {
  auto* Enquete = dynamic_cast<TNetParametresDEP*>(ABloc.AutreBloc(u"DEP"));
  // A missing block and a block of another class both end here, since dynamic_cast gives null for
  // either. Going on would leave the survey's bytes unread and shift what follows.
  if (!Enquete) throw EExceptionLectureFichier(Texte(SNomParametresBaseIncorrect));
  Enquete->LireEnquete(AFormatter);
}

}  // namespace qv
