#include "school/stored/people/NetParametresNotation.h"

#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

// The other blocks of this unit are declared in NetParametresNotation.blocs.

// ---------------------------------------------------------------------------------------------
// "CALC"

namespace {
using TCalculateur = TParametresCalculateur;
constexpr std::tuple cOptionsViolations{QV_ACCES_PARAMETRE(TCalculateur, ViolationsActives),
                                        QV_ACCES_PARAMETRE(TCalculateur, EtalerCoursSurSemaine),
                                        QV_ACCES_PARAMETRE(TCalculateur, AutoriserDepassementSeuils)};
}  // namespace

void TNetParametresCalculateur::Ecrire(IFormatter* AFormatter) {
  const auto& C = Objet<TParametresCalculateur>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  for (Integer Option : C.GetOptionsCalcul()) fil::Ecrire(AFormatter, Option);
  for (size_t Critere = 1; Critere < C.GetOptionsMultiCalcul().size(); ++Critere) {
    const TypeOptionMultiCalcul& M = C.GetOptionsMultiCalcul()[Critere];
    fil::Ecrire(AFormatter, M.Debut);
    fil::Ecrire(AFormatter, M.Fin);
    fil::Ecrire(AFormatter, M.Pas);
  }
  fil::Ecrire(AFormatter, C.GetRegrouperAutourDemiPension());
  fil::Ecrire(AFormatter, TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(C.GetOptionsCalculQuinzaines()));
  const TypeInfosPoids& P = C.GetInfosPoids();
  for (Cardinal Limite : {P.LimiteMax, P.LimiteMatin, P.LimiteJournee, P.LimiteApMidi}) fil::Ecrire(AFormatter, Limite);
  fil::Ecrire(AFormatter, TMethodesJoursSemaine::EnsembleEnCardinal(C.GetJourneesAIgnorer()));
  fil::Ecrire(AFormatter, C.GetRepartitionServicesDP());
  fil::Ecrire(AFormatter, TMethodesRegroupementRencontre::EnsembleEnCardinal(C.GetRegroupementRencontres()));
  fil::Ecrire(AFormatter, C.GetMaxContraintesParRessource());
  for (const TypeAssouplissement& A : C.GetAssouplissements()) {
    fil::Ecrire(AFormatter, A.Actif);
    fil::Ecrire(AFormatter, A.NbViolations);
    fil::Ecrire(AFormatter, A.Seuil1);
    fil::Ecrire(AFormatter, A.Seuil2);
  }
  fil::Ecrire(AFormatter, TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(C.GetIndispANePasAppliquer()));
  EcrireChamps(AFormatter, C, cOptionsViolations);
  for (const TypeListePrioOptim& Liste : C.GetPrioritesOptimisation())
    for (TypeChoixOptim Choix : Liste) fil::Ecrire(AFormatter, static_cast<Byte>(Choix));
}

void TNetParametresCalculateur::Lire(IFormatter* AFormatter) {
  auto& C = Objet<TParametresCalculateur>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  for (Cardinal Critere = 0; Critere < C.GetOptionsCalcul().size(); ++Critere)
    C.SetOptionCalcul(Critere, fil::Lire<Integer>(AFormatter));
  for (Integer Critere = 1; Critere < cNombreOptionsMultiCalcul; ++Critere) {
    const Integer Debut = fil::Lire<Integer>(AFormatter);
    const Integer Fin = fil::Lire<Integer>(AFormatter);
    C.SetOptionMultiCalcul(Critere, Debut, Fin, fil::Lire<Integer>(AFormatter));
  }
  C.SetRegrouperAutourDemiPension(fil::Lire<Boolean>(AFormatter));
  C.SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(fil::Lire<Cardinal>(AFormatter)));
  TypeInfosPoids P;
  for (Cardinal* Limite : {&P.LimiteMax, &P.LimiteMatin, &P.LimiteJournee, &P.LimiteApMidi})
    *Limite = fil::Lire<Cardinal>(AFormatter);
  C.SetInfosPoids(P);
  C.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(fil::Lire<Cardinal>(AFormatter)));
  C.SetRepartitionServicesDP(fil::Lire<Boolean>(AFormatter));
  C.SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(fil::Lire<Cardinal>(AFormatter)));
  C.SetMaxContraintesParRessource(fil::Lire<Cardinal>(AFormatter));
  for (Cardinal Genre = 0; Genre < C.GetAssouplissements().size(); ++Genre) {
    TypeAssouplissement A;
    A.Actif = fil::Lire<Boolean>(AFormatter);
    A.NbViolations = fil::Lire<Byte>(AFormatter);
    A.Seuil1 = fil::Lire<ShortInt>(AFormatter);
    A.Seuil2 = fil::Lire<ShortInt>(AFormatter);
    C.SetAssouplissement(Genre, A);
  }
  C.SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(fil::Lire<Int64>(AFormatter)));
  LireChamps(AFormatter, C, cOptionsViolations);
  for (Cardinal Type = 0; Type < 2; ++Type) {
    TypeListePrioOptim Liste{};
    for (TypeChoixOptim& Choix : Liste) Choix = EnumerationVerifiee<TypeChoixOptim>(fil::Lire<Byte>(AFormatter));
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
    VerifierNombreLisible(AFormatter, Nombre, 8);
    for (Integer I = 0; I < Nombre; ++I) Jours.Modifier(DemiJour, true, fil::Lire<Double>(AFormatter));
  }
  D.SetJoursFermeture(Jours);
  VerifierCanari(AFormatter);
  D.SetNbDemiJourneesOuvrees(fil::Lire<Integer>(AFormatter));
}

void LireDonneesEnqueteDansAnnee(TNetParametresBaseDorvan& ABloc, IFormatter* AFormatter) {
  auto* Enquete = dynamic_cast<TNetParametresDEP*>(ABloc.AutreBloc(u"DEP"));
  if (!Enquete) throw EExceptionLectureFichier(Texte(SNomParametresBaseIncorrect));
  Enquete->LireEnquete(AFormatter);
}

}  // namespace qv
