#include "school/tables/timetable/Requetes_Previsionnels.h"

#include <algorithm>
#include <optional>

#include "core/objets/Mathematique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"

namespace qv {

TypeDuree TRequetesPrevisionnels::DureeHebdomadaireDeCours(const TypeCoursPrevisionnel& ACours, bool APondere) const {
  TypeDuree D;
  for (const TypeCompositionCoursPrev& C : ACours.ListeCompositions.VersTableau()) {
    if (C.NombreCours == 0) continue;
    TypeDuree X = C.DureeCours * static_cast<Double>(C.NombreCours);
    if (C.Quinzaine) X = X / 2.0;
    if (C.Dedoublement) X = X * 2.0;
    D.Ajouter(X);
  }
  if (APondere && F.Cours && F.Ponderations) {
    const Cardinal P = F.Cours->PonderationDeCours(ACours);
    if (F.Ponderations->ArticleExiste(P)) D = F.Ponderations->AppliquerPonderation(D, P);
  }
  return D;
}

TypeDuree TRequetesPrevisionnels::DureeHebdomadaireCours(Cardinal ACours, bool APondere) const {
  TypeCoursPrevisionnel C;
  return F.Cours && F.Cours->LireArticle(ACours, C) ? DureeHebdomadaireDeCours(C, APondere) : TypeDuree{};
}

TypeListeCompositionCoursPrev TRequetesPrevisionnels::CompositionsPourDuree(TypeDuree ADuree, bool ADedoublement) const {
  TypeListeCompositionCoursPrev R;
  const auto Ajouter = [&](Cardinal ANombre, Double ADureeCours) {
    R.Ajouter(TypeCompositionCoursPrev{ANombre, TypeDuree::Creer(ADureeCours), false, ADedoublement});
  };
  // The duration and the sequence are compared as stored; the multiples of the sequence and the
  // rests are computed, and compared with the durations' tolerance, so that 5 sequences less 4
  // is one sequence again.
  const TypeDuree D = ADuree;
  if (!(D.FValeur > 0.0)) return R;
  const TypeDuree U = TypeDuree::Creer(F.Grille ? F.Grille->GetDureeSequence() : 0.0);
  // A sequence that lasts nothing (or a duration below two of them): one lesson of the duration.
  if (!(U.FValeur > 0.0) || D < U * 2.0) {
    Ajouter(1, D.FValeur);
    return R;
  }
  // Below 8U: so many lessons of U, of 2U, and the units they take.
  struct Decoupe {
    Integer Limite, LeconsU, Lecons2U, Unites;
  };
  static constexpr Decoupe CDecoupes[] = {{3, 1, 0, 1}, {4, 2, 0, 2}, {5, 3, 0, 3}, {6, 2, 1, 4}, {7, 3, 1, 5}, {8, 2, 2, 6}};
  for (const Decoupe& X : CDecoupes) {
    if (!(D < U * static_cast<Double>(X.Limite))) continue;
    Ajouter(static_cast<Cardinal>(X.LeconsU), U.FValeur);
    if (X.Lecons2U) Ajouter(static_cast<Cardinal>(X.Lecons2U), 2 * U.FValeur);
    const TypeDuree Reste = D - U * static_cast<Double>(X.Unites);
    if (Reste > 0.0) {
      if (Reste == U) {
        TypeCompositionCoursPrev Premiere = R.Lire(0);
        ++Premiere.NombreCours;
        R.Ecrire(0, Premiere);
      } else {
        Ajouter(1, Reste.FValeur);
      }
    }
    return R;
  }
  const Integer Fois = TMethodesMathematique::PartieEntiere(D / (U * 3.0));
  Ajouter(static_cast<Cardinal>(Fois), 3 * U.FValeur);
  if (const TypeDuree Reste = D - U * (3.0 * Fois); Reste > 0.0) Ajouter(1, Reste.FValeur);
  return R;
}

Cardinal TRequetesPrevisionnels::CoursDeAlignementMatiere(Cardinal ALigne) const {
  const Cardinal Alignement = F.LignesAlignement->Lire(ALigne).NumeroAlignementPrev;
  return F.Cours->ChercherParServiceEtAlignement(0, Alignement);
}

Cardinal TRequetesPrevisionnels::CoursDeBesoin(Cardinal ABesoin) const {
  const Cardinal Ligne = F.Besoins->AlignementMatiereDe(ABesoin);
  return Ligne ? CoursDeAlignementMatiere(Ligne) : 0;
}

Cardinal TRequetesPrevisionnels::CoursDeService(Cardinal AService) const {
  const TypeServicePrevisionnel S = F.Services->Lire(AService);
  if (S.NumeroAlignementMatiere) return CoursDeAlignementMatiere(S.NumeroAlignementMatiere);
  return F.Cours->ChercherParServiceEtAlignement(AService, 0);
}

TypeEnsembleCardinal TRequetesPrevisionnels::BesoinsDeCours(Cardinal ACours) const {
  TypeEnsembleCardinal R;
  TypeCoursPrevisionnel C;
  if (!F.Cours->LireArticle(ACours, C) || !C.NumeroAlignementPrev) return R;
  for (const Cardinal Ligne : F.LignesAlignement->NumerosDeAlignementPrev(C.NumeroAlignementPrev))
    R.AjouterTableau(F.Besoins->NumerosDeAlignementMatiere(Ligne));
  return R;
}

Cardinal TRequetesPrevisionnels::NiveauCommunDesServices(Cardinal AAlignement) const {
  // The answer does not depend on the order of the services: they are taken line by line.
  std::optional<Cardinal> Niveau;
  for (const Cardinal N : F.Services->NumerosDeAlignementParLigne(AAlignement)) {
    // Each record read where it is stored, for the one field wanted.
    const auto* S = F.Services->GetArticle(N, gaNil);
    const auto* C = S ? F.ClassesPrev->GetArticle(S->FContenu.NumeroClassePrev, gaNil) : nullptr;
    if (!C) continue;
    if (!Niveau) Niveau = C->FContenu.NumeroNiveau;
    else if (*Niveau != C->FContenu.NumeroNiveau) return 0;
  }
  return Niveau.value_or(0);
}

TCardinalDynArray TRequetesPrevisionnels::ClassesPrevDeAlignementMatiere(Cardinal ALigne) const {
  TCardinalDynArray R;
  for (const Cardinal N : F.Services->NumerosDeAlignementMatiere(ALigne)) {
    const Cardinal C = F.Services->GetArticle(N, gaNil)->FContenu.NumeroClassePrev;
    if (std::find(R.begin(), R.end(), C) == R.end()) R.push_back(C);
  }
  return R;
}

TypeEnsembleCardinal TRequetesPrevisionnels::ClassesPrevDeBesoin(Cardinal ABesoin) const {
  TypeEnsembleCardinal R;
  if (const Cardinal Ligne = F.Besoins->AlignementMatiereDe(ABesoin)) {
    R.AjouterTableau(ClassesPrevDeAlignementMatiere(Ligne));
    return R;
  }
  // Every descendant at once (the walk ends on a cycle), each by its own line.
  for (const Cardinal Fils : F.RelationsBesoins->FilsDescendants(ABesoin).GetTableau())
    if (const Cardinal Ligne = F.Besoins->AlignementMatiereDe(Fils)) R.AjouterTableau(ClassesPrevDeAlignementMatiere(Ligne));
  return R;
}

TypeEnsembleCardinal TRequetesPrevisionnels::NiveauxDeBesoin(Cardinal ABesoin) const {
  TypeEnsembleCardinal R;
  TypeClassePrev C;
  for (const Cardinal N : ClassesPrevDeBesoin(ABesoin).GetTableau())
    if (F.ClassesPrev->LireArticle(N, C) && C.NumeroNiveau) R.Ajouter(C.NumeroNiveau);
  return R;
}

bool TRequetesPrevisionnels::ProfSouhaiteAuNiveau(Cardinal AProfesseur, Cardinal ANiveau) const {
  for (const Cardinal B : F.RelationsBesoins->NumerosDeProfSouhaite(AProfesseur, true)) {
    if (!F.Besoins->AlignementMatiereDe(B)) continue;
    if (NiveauxDeBesoin(B).Contient(ANiveau)) return true;
  }
  return false;
}

Cardinal TRequetesPrevisionnels::DisciplineDeBesoin(Cardinal AProfesseur, Cardinal ALigne) const {
  Cardinal D = 0;
  // The teacher's and subjects' records read where they are stored, for their discipline alone.
  if (const auto* P = F.Professeurs->GetArticle(AProfesseur, gaNil)) {
    D = P->FContenu.NumeroDiscipline;
  } else if (F.LignesAlignement->ArticleExiste(ALigne)) {
    bool Fixee = false;
    for (const Cardinal N : F.Services->NumerosDeAlignementMatiere(ALigne)) {
      const auto* M = F.Matieres->GetArticle(F.Services->GetArticle(N, gaNil)->FContenu.NumeroMatiere, gaNil);
      if (!M) continue;
      const Cardinal Discipline = M->FContenu.NumeroDiscipline;
      if (!Fixee) {
        if (Discipline) {
          D = Discipline;
          Fixee = true;
        }
      } else if (Discipline != D) {
        D = 0;
        break;
      }
    }
  }
  return F.Disciplines->ArticleExiste(D) ? D : 0;
}

Cardinal TRequetesPrevisionnels::MatiereCommuneDesAlignements(const TCardinalDynArray& AAlignements) const {
  std::optional<Cardinal> Matiere;
  for (const Cardinal N : AAlignements) {
    TypeAlignementPrevisionnel A;
    if (!F.Alignements->LireArticle(N, A)) continue;
    if (!Matiere) Matiere = A.NumeroMatiere;
    else if (*Matiere != A.NumeroMatiere) return F.Matieres->NumeroMatiereVide();
  }
  return Matiere.value_or(F.Matieres->NumeroMatiereVide());
}

Cardinal TRequetesPrevisionnels::EffectifCalculeDeService(Cardinal AService) const {
  // The records read where they are stored, for the few fields wanted.
  const auto* S = F.Services->GetArticle(AService, gaNil);
  if (!S) return 0;
  const Cardinal Classe = S->FContenu.NumeroClassePrev;
  // The relations' MEFs, each in its relation's place, then ascending and each once: the set of
  // them without one built.
  TCardinalDynArray MEFs = F.ServicesRelations->RelationsDeService(AService);
  for (Cardinal& N : MEFs) {
    const auto* R = F.RelationsMatiereMEF->GetArticle(N, gaNil);
    const auto* M = R ? F.MEFs->GetArticle(R->FContenu.NumeroMEF, gaNil) : nullptr;
    if (!M || R->FContenu.Effectif != M->FContenu.EffectifMEF) return 0;
    N = R->FContenu.NumeroMEF;
  }
  std::sort(MEFs.begin(), MEFs.end());
  MEFs.erase(std::unique(MEFs.begin(), MEFs.end()), MEFs.end());
  Cardinal Total = 0;
  for (const Cardinal M : MEFs) Total += F.ClassesPrevMEF->EffectifDe(Classe, M);
  return Total;
}

bool TRequetesPrevisionnels::EffectifServiceAJour(Cardinal AService) const {
  TypeServicePrevisionnel S;
  return F.Services->LireArticle(AService, S) &&
         S.Effectif == EffectifCalculeDeService(F.Services->ServiceRacine(AService));
}

TypeEnsembleCardinal TRequetesPrevisionnels::ServicesAEffectifAJour(Cardinal AClassePrev) const {
  TypeEnsembleCardinal R;
  for (const Cardinal N : F.Services->NumerosDeClassePrev(AClassePrev))
    if (EffectifServiceAJour(N)) R.Ajouter(N);
  return R;
}

TypeEnsembleCardinal TRequetesPrevisionnels::ServicesPeresAEffectifDeClasse(Cardinal AClassePrev) const {
  TypeEnsembleCardinal R;
  const Cardinal Total = F.ClassesPrevMEF->EffectifTotalDeClassePrev(AClassePrev);
  for (const Cardinal N : F.Services->NumerosDeClassePrev(AClassePrev)) {
    const TypeServicePrevisionnel& S = F.Services->GetArticle(N, gaNil)->FContenu;
    if (S.EstPere && S.Effectif == Total) R.Ajouter(N);
  }
  return R;
}

bool TRequetesPrevisionnels::CleDeStructure(Cardinal ARelation, TypeGenreDureePrev AGenre, TypeStructurePRV& ACle) const {
  TypeRelationMatiereMEF R;
  TypeMEF M;
  if (!F.RelationsMatiereMEF->LireArticle(ARelation, R) || !F.MEFs->LireArticle(R.NumeroMEF, M)) return false;
  Cardinal MatiereMere = 0, Matiere = 0;
  F.RelationsMatiereMEF->MatiereEtMatiereMere(ARelation, MatiereMere, Matiere);
  ACle.NumeroNiveau = M.NumeroNiveau;
  ACle.NumeroMatiere = MatiereMere;
  ACle.NumeroSousMatiere = Matiere;
  ACle.NumeroDiscipline = R.NumeroDiscipline;
  ACle.NumeroPonderation = R.NumeroPonderation;
  ACle.GenreDuree = AGenre;
  ACle.DureeMEF = AGenre == gdpClasse      ? R.DureeClasseEtablissement
                  : AGenre == gdpDedoublee ? R.DureeDedoubleeEtablissement
                  : AGenre == gdpReduite   ? R.DureeReduiteEtablissement
                                           : TypeDuree{};
  ACle.Modalite = R.ModaliteDElection;
  return true;
}

bool TRequetesPrevisionnels::StructureDeRelation(Cardinal ARelation, TypeGenreDureePrev AGenre,
                                                 Cardinal& AStructure) const {
  AStructure = 0;
  TypeStructurePRV Cle{};
  if (!CleDeStructure(ARelation, AGenre, Cle)) return false;
  AStructure = F.Structures->ChercherParCle(Cle);
  return F.Structures->ArticleExiste(AStructure);
}

bool TRequetesPrevisionnels::NiveauDeStructureCoherent(Cardinal AStructure) const {
  const TypeStructurePRV S = F.Structures->Lire(AStructure);
  TypeMEF M;
  for (const Cardinal Mef : F.RelationsMatiereMEF->MEFsDeMatiere(S.NumeroMatiere))
    if (F.MEFs->LireArticle(Mef, M) && M.NumeroNiveau == S.NumeroNiveau) return true;
  return false;
}

bool TRequetesPrevisionnels::ServicesRegroupables(const TCardinalDynArray& AServices, TypeGenreDureePrev AGenre) const {
  if (AServices.empty()) return false;
  TypeServicePrevisionnel Premier;
  TypeClassePrev ClassePremier;
  if (!F.Services->LireArticle(AServices[0], Premier) ||
      !F.ClassesPrev->LireArticle(Premier.NumeroClassePrev, ClassePremier))
    return false;
  const TypeDuree Duree = TXiServicePrevisionnel::DureeDeGenreDe(AGenre, Premier);
  for (size_t I = 1; I < AServices.size(); ++I) {
    TypeServicePrevisionnel S;
    TypeClassePrev C;
    if (!F.Services->LireArticle(AServices[I], S) || !F.ClassesPrev->LireArticle(S.NumeroClassePrev, C)) return false;
    if (TXiServicePrevisionnel::DureeDeGenreDe(AGenre, S).FValeur != Duree.FValeur ||
        S.NumeroMatiere != Premier.NumeroMatiere || S.ModaliteDElection != Premier.ModaliteDElection ||
        S.NumeroPonderation != Premier.NumeroPonderation || C.NumeroNiveau != ClassePremier.NumeroNiveau)
      return false;
  }
  return true;
}

bool TRequetesPrevisionnels::StructuresRegroupables(Cardinal AStructureA, Cardinal AStructureB) const {
  TypeStructureClassePrev A, B;
  if (!F.StructuresClasse->LireArticle(AStructureA, A) || !F.StructuresClasse->LireArticle(AStructureB, B) ||
      A.NumeroDiscipline != B.NumeroDiscipline || A.GenreDuree != B.GenreDuree)
    return false;
  TypeEnsembleCardinal Services = F.StructuresServices->ServicesDeStructure(AStructureA);
  Services.AjouterEnsemble(F.StructuresServices->ServicesDeStructure(AStructureB));
  return ServicesRegroupables(Services.GetTableau(), A.GenreDuree);
}

bool TRequetesPrevisionnels::StructuresToutesRegroupables(const TCardinalDynArray& AStructures) const {
  if (AStructures.size() < 2) return false;
  for (size_t I = 1; I < AStructures.size(); ++I)
    if (!StructuresRegroupables(AStructures[0], AStructures[I])) return false;
  return true;
}

bool TRequetesPrevisionnels::EstStructureMultiService(Cardinal AStructure) const {
  return F.StructuresServices->ServicesDeStructure(AStructure).Count() > 1;
}

Cardinal TRequetesPrevisionnels::CouleurPourNiveau(Cardinal ANiveau) const {
  std::array<Cardinal, CPalette.size()> Compteurs{};
  for (const Cardinal N : F.Alignements->ListeNumeros()) {
    if (NiveauCommunDesServices(N) != ANiveau) continue;
    const Cardinal Couleur = F.Alignements->GetArticle(N, gaNil)->FContenu.Couleur;
    if (const auto It = std::find(CPalette.begin(), CPalette.end(), Couleur); It != CPalette.end())
      ++Compteurs[static_cast<size_t>(It - CPalette.begin())];
  }
  return CPalette[static_cast<size_t>(std::min_element(Compteurs.begin(), Compteurs.end()) - Compteurs.begin())];
}

template <>
TRequetesPrevisionnels* TBaseXiDor::CreerRequetesReellesVlt<TRequetesPrevisionnels>() {
  TRequetesPrevisionnels::TTables T;
  T.Cours = Table<TXiCoursPrevisionnel>();
  T.Ponderations = Table<TXiPonderation>();
  T.Services = Table<TXiServicePrevisionnel>();
  T.Besoins = Table<TXiProfesseurPrevisionnel>();
  T.RelationsBesoins = Table<TXiRelationProfesseurPrevisionnel>();
  T.LignesAlignement = Table<TXiAlignementMatierePrevisionnel>();
  T.ClassesPrev = Table<TXiClassePrev>();
  T.ClassesPrevMEF = Table<TXiRelationClassePrevMEF>();
  T.ServicesRelations = Table<TXiRelationServicePrevisionnelMatiereMEF>();
  T.RelationsMatiereMEF = Table<TXiRelationMatiereMEF>();
  T.MEFs = Table<TXiMEF>();
  T.Structures = Table<TXiStructurePRV>();
  T.Disciplines = Table<TXiDiscipline>();
  T.Professeurs = Table<TXiProfesseur>();
  T.Matieres = Table<TXiMatiere>();
  T.StructuresClasse = Table<TXiStructureClassePrev>();
  T.StructuresServices = Table<TXiRelationStructureServiceClassePrev>();
  T.Alignements = Table<TXiAlignementPrevisionnel>();
  T.StructuresRelations = Table<TXiRelationStructureMatiereMEF>();
  T.Grille = Parametres<TParametresGrille>();
  return EnregistrerRequetes(std::make_unique<TRequetesPrevisionnels>(T));
}

}  // namespace qv
