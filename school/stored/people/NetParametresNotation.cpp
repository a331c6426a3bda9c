#include "school/stored/people/NetParametresNotation.h"

#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// "NOT"

namespace {
using TNotation = TParametresNotation;
constexpr std::tuple cEcartsHyperNote{QV_ACCES_PARAMETRE(TNotation, EcartHyperNoteHaut),
                                      QV_ACCES_PARAMETRE(TNotation, EcartHyperNoteBas)};
constexpr std::tuple cAffichagesResultats{QV_ACCES_PARAMETRE(TNotation, AfficherMoyenneGenerale),
                                          QV_ACCES_PARAMETRE(TNotation, ResultatAfficherRegroupement)};
// From 21.
constexpr std::tuple cAffichagesMoyennes{QV_ACCES_PARAMETRE(TNotation, AfficherMoyenneAnnuelleDesServices),
                                         QV_ACCES_PARAMETRE(TNotation, AfficherMoyenneGeneraleSuiviPluriannuel),
                                         QV_ACCES_PARAMETRE(TNotation, AfficherAbbreviationNiveauDAcquisition)};
}  // namespace

void TNetParametresNotation::Ecrire(IFormatter* AFormatter) {
  const auto& N = Objet<TParametresNotation>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(N.GetGenreHyperNoteParDefaut()));
  EcrireChamps(AFormatter, N, cEcartsHyperNote);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(N.GetNotationParDefaut()));
  EcrireChamps(AFormatter, N, cAffichagesResultats);
  fil::Ecrire(AFormatter, N.GetBaremeServiceNotation());
  for (Cardinal Taille : N.GetTailleMaxAppreciation().FElements) {
    EcrireCanari(AFormatter);
    fil::Ecrire(AFormatter, Taille);
    EcrireCanari(AFormatter);
  }
  EcrireChamps(AFormatter, N, cAffichagesMoyennes);
}

void TNetParametresNotation::Lire(IFormatter* AFormatter) {
  auto& N = Objet<TParametresNotation>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  N.SetGenreHyperNoteParDefaut(EnumerationVerifiee<TypeGenreQuillex>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
  LireChamps(AFormatter, N, cEcartsHyperNote);
  N.SetNotationParDefaut(EnumerationVerifiee<TypeGenreNotation>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
  LireChamps(AFormatter, N, cAffichagesResultats);
  if (VersionAvant({12})) return;
  N.SetBaremeServiceNotation(fil::Lire<Cardinal>(AFormatter));
  TypeTaillesMaxAppreciation Tailles = N.GetTailleMaxAppreciation();
  for (Cardinal& Taille : Tailles.FElements) {
    VerifierCanari(AFormatter);
    Taille = fil::Lire<Cardinal>(AFormatter);
    VerifierCanari(AFormatter);
  }
  N.SetTailleMaxAppreciation(Tailles);
  if (VersionAvant({21})) return;
  LireChamps(AFormatter, N, cAffichagesMoyennes);
}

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
// "BRE"

void TNetParametresBrevet::Ecrire(IFormatter* AFormatter) {
  const auto& B = Objet<TParametresBrevet>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(B.GetArrondiGeneral()));
  EcrireCanari(AFormatter);
  for (TypeGenreAffectationAuto G : {Aff_Auto_MaitriseA2, Aff_Auto_Avis})
    fil::Ecrire(AFormatter, B.GetSeuilAffectationMaitrise(G));
  EcrireCanari(AFormatter);
  fil::Ecrire(AFormatter, B.GetMasquerMatiereHistoireDesArts());
}

void TNetParametresBrevet::Lire(IFormatter* AFormatter) {
  auto& B = Objet<TParametresBrevet>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  B.SetArrondiGeneral(EnumerationVerifiee<TypeArrondi>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
  VerifierCanari(AFormatter);
  for (TypeGenreAffectationAuto G : {Aff_Auto_MaitriseA2, Aff_Auto_Avis})
    B.SetSeuilAffectationMaitrise(G, fil::Lire<Cardinal>(AFormatter));
  VerifierCanari(AFormatter);
  B.SetMasquerMatiereHistoireDesArts(fil::Lire<Boolean>(AFormatter));
}

// ---------------------------------------------------------------------------------------------
// "DEP"

void TNetParametresDEP::Ecrire(IFormatter* AFormatter) {
  const auto& D = Objet<TParametresDEP>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, D.GetSeuilDEP());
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

void TNetParametresDEP::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDorvan::Lire(AFormatter);
  if (VersionAvant({20, 0, 0, 0})) return;
  Objet<TParametresDEP>().SetSeuilDEP(fil::Lire<Double>(AFormatter));
  LireEnquete(AFormatter);
}

void LireDonneesEnqueteDansAnnee(TNetParametresBaseDorvan& ABloc, IFormatter* AFormatter) {
  auto* Enquete = dynamic_cast<TNetParametresDEP*>(ABloc.AutreBloc(u"DEP"));
  if (!Enquete) throw EExceptionLectureFichier(Texte(SNomParametresBaseIncorrect));
  Enquete->LireEnquete(AFormatter);
}

// ---------------------------------------------------------------------------------------------
// "PGEP"

namespace {
constexpr std::tuple cOptionsGEP{QV_ACCES_PARAMETRE(TParametresGEP, ConformiteMEFSDepuisGEP),
                                 QV_ACCES_PARAMETRE(TParametresGEP, NumeroServiceGEPAGenerer),
                                 QV_ACCES_PARAMETRE(TParametresGEP, BaseCreeeAPartirDePROECO)};
}  // namespace

void TNetParametresGEP::Ecrire(IFormatter* AFormatter) {
  const auto& G = Objet<TParametresGEP>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  EcrireChamps(AFormatter, G, cOptionsGEP);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(G.GetVersionImportGEP()));
}

void TNetParametresGEP::Lire(IFormatter* AFormatter) {
  auto& G = Objet<TParametresGEP>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  LireChamps(AFormatter, G, cOptionsGEP);
  G.SetVersionImportGEP(EnumerationVerifiee<TypeVersionImportGEP>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
}

// ---------------------------------------------------------------------------------------------
// "EXP"

void TNetParametresExportNotanet::Ecrire(IFormatter* AFormatter) {
  const auto& E = Objet<TParametresExportNotanet>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(E.GetOptionExportMMNonCalculees()));
  fil::Ecrire(AFormatter, E.GetOptionExportMMFacultative());
}

void TNetParametresExportNotanet::Lire(IFormatter* AFormatter) {
  auto& E = Objet<TParametresExportNotanet>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  E.SetOptionExportMMNonCalculees(
      EnumerationVerifiee<TypeOptionExportMMNonCalculees>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
  E.SetOptionExportMMFacultative(fil::Lire<Boolean>(AFormatter));
}

}  // namespace qv
