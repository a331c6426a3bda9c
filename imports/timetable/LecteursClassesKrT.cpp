/*
 * Copies the product's classes, groups, partitions, parts and their relations into the run's
 * product tables, one record per call. Classes and groups are also looked up by name in the base,
 * and the base identifier found is kept beside the product's. Other links stay as product
 * identifiers and are not checked here, so the files do not depend on each other's order. Each
 * reader does nothing when the run or its table is absent, and a dropped record still returns 0 so
 * that reading goes on.
 */
#include "imports/timetable/LecteursClassesKrT.h"

#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {

namespace {

// The run's council importer when the run imports councils.
TImportConseilsDeClasseKRT* ConseilsAutorisesKrT() {
  // The importer is returned only if the run has one and EstAutorise accepts the run's genre and
  // data; callers take null as "no councils".
  if (!ContexteLectureKrT || !ContexteLectureKrT->ImportConseils) return nullptr;
  if (!TImportConseilsDeClasseKRT::EstAutorise(false, ContexteLectureKrT->Genre, ContexteLectureKrT->Donnees))
    return nullptr;
  return ContexteLectureKrT->ImportConseils;
}

}  // namespace

Integer LireClassesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiClasseKrT) return 0;
  TypeClasseKrT C{};
  C.CodeKrT = AFichier.LireChaine(u"NOM");
  // LireIdentKrT turns zero, negative and out-of-range values into 0, so 0 stands for "no link" in
  // the identifiers read here.
  C.Ident = LireIdentKrT(AFichier, u"IDENT");
  C.IdentNiveauKrT = LireIdentKrT(AFichier, u"NIVEAUCP");
  C.IdentPPrincipalKrT = LireIdentKrT(AFichier, u"PPRINCIP1");
  C.IdentPPrincipal2KrT = LireIdentKrT(AFichier, u"PPRINCIP2");
  // An empty name is not searched. A class without a match in the base is still created, with
  // IdentClasseVLT left at its initial value.
  if (TXiClasse* Classes = TableCourante<TXiClasse>(); Classes && !C.CodeKrT.empty())
    if (const Cardinal N = Classes->ChercherParNomExact(C.CodeKrT); N != 0) C.IdentClasseVLT = Classes->IdentDeNumero(N);
  if (AFichier.ChampExiste(u"NCAL")) C.NumCalendrier = LireIdentKrT(AFichier, u"NCAL");
  if (AFichier.ChampExiste(u"NRNE")) C.NumeroRNE = AFichier.LireChaine(u"NRNE");
  T->XiClasseKrT->Creer(C);
  // A class whose identifier is 0 stays in the product table but is not passed to the councils.
  if (TImportConseilsDeClasseKRT* Conseils = ConseilsAutorisesKrT(); Conseils && C.Ident != 0)
    Conseils->AddClasse(C.Ident, C.IdentClasseVLT, C.CodeKrT);
  return 0;
}

Integer LireGroupesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiGroupeKrT) return 0;
  TypeGroupeKrT G{};
  G.NOM = AFichier.LireChaine(u"NOM");
  if (AFichier.ChampExiste(u"NOMSTS")) G.CodeSCONET = AFichier.LireChaine(u"NOMSTS");
  G.Ident = LireIdentKrT(AFichier, u"IDENT");
  if (AFichier.ChampExiste(u"ACCOMP")) G.GAEV = AFichier.LireBooleen(u"ACCOMP");
  if (TXiGroupe* Groupes = TableCourante<TXiGroupe>(); Groupes && !G.NOM.empty())
    if (const Cardinal N = Groupes->ChercherParNom(G.NOM); N != 0) {
      // The search gives a record number; what is kept is the identifier that belongs to it.
      G.IdentGroupeVLT = Groupes->IdentDeNumero(N);
      // Asked only for a group that the base has and that the file does not mark with ACCOMP;
      // otherwise the field keeps its initial value.
      if (!G.GAEV) G.AncienGAEVVT = Groupes->EstMAJAutoDepuisKRT(N);
    }
  T->XiGroupeKrT->Creer(G);
  return 0;
}

Integer LirePartitionsKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiPartitionKrT) return 0;
  TypePartitionKrT P{};
  P.Ident = LireIdentKrT(AFichier, u"IDENT");
  // A part names its partition and the partition names its class, so this field is what leads from
  // a part to its class.
  P.IdentClasseKrT = LireIdentKrT(AFichier, u"CLASSE");
  P.Nom = AFichier.LireChaine(u"NOM");
  T->XiPartitionKrT->Creer(P);
  return 0;
}

Integer LirePartiesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiPartieKrT) return 0;
  TypePartieKrT P{};
  P.Ident = LireIdentKrT(AFichier, u"IDENT");
  P.CodeKrT = AFichier.LireChaine(u"NOM");
  P.IdentPartitionKrT = LireIdentKrT(AFichier, u"PARTITION");
  T->XiPartieKrT->Creer(P);
  return 0;
}

Integer LireRelationsRessourcesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationRessourcesKrT) return 0;
  TypeRelationRessourcesKrT R{};
  R.Ident = LireIdentKrT(AFichier, u"IDENT");
  const String Genre1 = AFichier.LireChaine(u"GENRE1");
  // Texts are compared exactly, case included. Leaving on an unknown kind happens before Creer, so
  // no half-filled relation is stored.
  if (Genre1 == u"Classe")
    R.GenreRessource1 = Classe;
  else if (Genre1 == u"Groupe")
    R.GenreRessource1 = Groupe;
  else
    return 0;
  R.IdentRessource1KrT = LireIdentKrT(AFichier, u"RESSOURCE1");
  const String Genre2 = AFichier.LireChaine(u"GENRE2");
  if (Genre2 == u"PartieDivision")
    R.GenreRessource2 = PartieDivision;
  else if (Genre2 == u"Classe" && R.GenreRessource1 == Groupe)
    R.GenreRessource2 = Classe;
  else
    return 0;
  R.IdentRessource2KrT = LireIdentKrT(AFichier, u"RESSOURCE2");
  R.IdentPartitionKrT = LireIdentKrT(AFichier, u"PARTITION");
  T->XiRelationRessourcesKrT->Creer(R);
  return 0;
}

Integer LireRelationsClasseMefKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationClasseMefKRT) return 0;
  TypeRelationClasseMefKRT R{};
  R.IdentClasse = LireIdentKrT(AFichier, u"CLASSE");
  R.IdentMef = LireIdentKrT(AFichier, u"MEF");
  // Both ends are required, as a relation with a 0 would point to no class or no MEF.
  if (R.IdentClasse != 0 && R.IdentMef != 0) T->XiRelationClasseMefKRT->Creer(R);
  return 0;
}

// Searched by file name, ignoring case, through ActionDeFichierKrT; the size must match the
// header's declaration.
const TypeLecteurDeFichierKrT LecteursClassesKrT[6] = {
    {u"KRT_CLASSE.DBF", &ActionLecteurKrT<&LireClassesKrT>},
    {u"KRT_GROUPE.DBF", &ActionLecteurKrT<&LireGroupesKrT>},
    {u"KRT_PARTITION.DBF", &ActionLecteurKrT<&LirePartitionsKrT>},
    {u"KRT_PARTIE.DBF", &ActionLecteurKrT<&LirePartiesKrT>},
    {u"KRT_RELATIONRESSOURCE.DBF", &ActionLecteurKrT<&LireRelationsRessourcesKrT>},
    {u"KRT_RELATIONCLASSEMEF.DBF", &ActionLecteurKrT<&LireRelationsClasseMefKrT>},
};

}  // namespace qv
