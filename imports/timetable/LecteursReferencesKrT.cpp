#include "imports/timetable/LecteursReferencesKrT.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/ReferencesImport.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

namespace {

// The article whose long label, trimmed, equals ALibelle ignoring case and accents; 0 when none.
template <class T>
Cardinal NumeroDeLibelleLongKrT(const T& ATable, const String& ALibelle) {
  TypeParcoursXi Parcours;
  ATable.InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable.SuivantEtLire(Parcours, R))
    if (ComparerTextes(Trim(R.LibelleLong), ALibelle, STX_SansCasseNiAccents) == 0) return Parcours.FNumero;
  return 0;
}

// Clear the buffer, look the article up, create it from the table's defaults when missing, and
// add the correspondence in every case (IdentVLT 0 when nothing was found nor created).
template <class T, bool (*ACreer)(const typename T::TEnregistrement&)>
Integer LireCorrespondanceKrT(TFichierDBase& AFichier, std::unique_ptr<TXiCorrespondanceKrT_VLT> TTablesKrT::*ACorrespondances) {
  TTablesKrT* Tables = TablesLectureKrT();
  if (!Tables || !(Tables->*ACorrespondances)) return 0;
  TypeCorrespondanceKrT_VLT C{};
  C.IdentKrT = LireIdentKrT(AFichier, u"IDENT");
  const String Long = LireTexteKrT(AFichier, u"LIBL");
  const String Court = LireTexteKrT(AFichier, u"LIBC");
  const String Code = LireTexteKrT(AFichier, u"CODEGEP");
  if (T* Table = TableCourante<T>(); Table && !Long.empty()) {
    Cardinal N = NumeroDeLibelleLongKrT(*Table, Long);
    if (N == 0) {
      typename T::TEnregistrement R;
      Table->InitialiserContenu(R);
      R.LibelleLong = Long;
      R.LibelleCourt = Court;
      R.CodeSconet = Code;
      if (ACreer(R)) N = NumeroDeLibelleLongKrT(*Table, Long);
    }
    if (N != 0) C.IdentVLT = Table->IdentDeNumero(N);
  }
  (Tables->*ACorrespondances)->Creer(C);
  return 0;
}

}  // namespace

Integer LireSallesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiSalleKrT) return 0;
  TypeSalleKrT S{};
  S.Ident = LireIdentKrT(AFichier, u"IDENT");
  S.Nom = AFichier.LireChaine(u"NOM");
  T->XiSalleKrT->Creer(S);
  return 0;
}

Integer LireNiveauxKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiNiveauKrT) return 0;
  TypeNiveauKrT N{};
  N.Ident = LireIdentKrT(AFichier, u"IDENT");
  if (AFichier.ChampExiste(u"NOM"))
    N.Libelle = AFichier.LireChaine(u"NOM");
  else if (AFichier.ChampExiste(u"LIBELLE"))
    N.Libelle = AFichier.LireChaine(u"LIBELLE");
  if (AFichier.ChampExiste(u"TEXTEINFO")) N.TexteInformatif = AFichier.LireChaine(u"TEXTEINFO");
  if (AFichier.ChampExiste(u"PUBLI")) N.PublierTexteInformatif = AFichier.LireBooleen(u"PUBLI");
  if (N.Libelle.empty()) return 0;
  if (TXiNiveau* Niveaux = TableCourante<TXiNiveau>()) {
    TypeParcoursXi Parcours;
    Niveaux->InitialiserParcours(Parcours);
    TypeNiveau R;
    while (Niveaux->SuivantEtLire(Parcours, R))
      if (R.Libelle == N.Libelle) {
        N.IdentNiveauVLT = Niveaux->IdentDeNumero(Parcours.FNumero);
        break;
      }
  }
  T->XiNiveauKrT->Creer(N);
  return 0;
}

Integer LireMatieresKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiMatiereKrT) return 0;
  TypeMatiereKrT M{};
  M.Ident = LireIdentKrT(AFichier, u"IDENT");
  const Integer Couleur = LireEntierKrT(AFichier, u"COULEUR");
  M.CouleurKrT = Couleur > 0 ? static_cast<Cardinal>(Couleur) : 0xFFFF;
  M.CodeKrT = LireTexteKrT(AFichier, u"CODE");
  M.LibelleKrT = LireTexteKrT(AFichier, u"LIBELLE");
  if (AFichier.ChampExiste(u"LIBLONG")) M.LibelleLongKrT = LireTexteKrT(AFichier, u"LIBLONG");
  M.EstArticleVideKrT = M.CodeKrT.empty() && M.LibelleKrT.empty();
  if (TXiMatiere* Matieres = TableCourante<TXiMatiere>(); Matieres && !M.EstArticleVideKrT) {
    Cardinal N = 0;
    if (!M.CodeKrT.empty()) {
      N = Matieres->ChercherParLibelleCode(M.LibelleKrT, M.CodeKrT);
    } else {
      // The only subject of that label.
      TypeParcoursXi Parcours;
      Matieres->InitialiserParcours(Parcours);
      TypeMatiere R;
      Cardinal Nombre = 0;
      while (Matieres->SuivantEtLire(Parcours, R))
        if (R.Libelle == M.LibelleKrT && ++Nombre == 1) N = Parcours.FNumero;
      if (Nombre != 1) N = 0;
    }
    if (N != 0) M.IdentMatiereVLT = Matieres->IdentDeNumero(N);
  }
  T->XiMatiereKrT->Creer(M);
  return 0;
}

Integer LireSituationsKrT(TFichierDBase& AFichier) {
  return LireCorrespondanceKrT<TXiSituation, &CreerSituationSurModeleCourant>(AFichier, &TTablesKrT::XiCorrespondanceSituationKrT);
}
Integer LireProfessionsKrT(TFichierDBase& AFichier) {
  return LireCorrespondanceKrT<TXiProfession, &CreerProfessionSurModeleCourant>(AFichier,
                                                                                 &TTablesKrT::XiCorrespondanceProfessionKrT);
}
Integer LireProvenancesKrT(TFichierDBase& AFichier) {
  return LireCorrespondanceKrT<TXiProvenance, &CreerProvenanceSurModeleCourant>(AFichier,
                                                                                 &TTablesKrT::XiCorrespondanceProvenanceKrT);
}
Integer LireLiensParenteKrT(TFichierDBase& AFichier) {
  return LireCorrespondanceKrT<TXiLienParente, &CreerLienParenteSurModeleCourant>(
      AFichier, &TTablesKrT::XiCorrespondanceLienParenteKrT);
}
Integer LireMotifsSortieKrT(TFichierDBase& AFichier) {
  return LireCorrespondanceKrT<TXiMotifDeSortie, &CreerMotifDeSortieSurModeleCourant>(
      AFichier, &TTablesKrT::XiCorrespondanceMotifSortieKrT);
}
Integer LireStatutsEleveKrT(TFichierDBase& AFichier) {
  return LireCorrespondanceKrT<TXiStatutEleve, &CreerStatutEleveSurModeleCourant>(
      AFichier, &TTablesKrT::XiCorrespondanceStatutEleveKrT);
}

const TypeLecteurDeFichierKrT LecteursReferencesKrT[9] = {
    {u"KRT_SALLE.DBF", &ActionLecteurKrT<&LireSallesKrT>},
    {u"KRT_NIVEAU.DBF", &ActionLecteurKrT<&LireNiveauxKrT>},
    {u"KRT_MATIERE.DBF", &ActionLecteurKrT<&LireMatieresKrT>},
    {u"KRT_SITUATION.DBF", &ActionLecteurKrT<&LireSituationsKrT>},
    {u"KRT_PROFESSION.DBF", &ActionLecteurKrT<&LireProfessionsKrT>},
    {u"KRT_PROVENANCE.DBF", &ActionLecteurKrT<&LireProvenancesKrT>},
    {u"KRT_LIENPARENTE.DBF", &ActionLecteurKrT<&LireLiensParenteKrT>},
    {u"KRT_MOTIFSORTIE.DBF", &ActionLecteurKrT<&LireMotifsSortieKrT>},
    {u"KRT_STATUTELEVE.DBF", &ActionLecteurKrT<&LireStatutsEleveKrT>},
};

}  // namespace qv
