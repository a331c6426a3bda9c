/*
 * Matches the product's reference lists with the articles of the base and records, for the readers
 * that follow, which base article each product identifier stands for. The usual path is to read
 * the record, look the article up by label or code, create it when missing, then store a row in
 * the run's product tables. Rooms, levels and subjects are not created in the base, and places
 * leave no product row. Lists that depend on others must come after them: the profession and
 * situation relations use the correspondences of both lists. Which key is compared, and how
 * loosely, differs from list to list.
 */
#include "imports/timetable/LecteursReferencesKrT.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ReferencesImport.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/lists/ServiceDiscipline.interface.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "core/base/ResourceString.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

QV_RESOURCESTRING(SLectureKrTOrigineInconnue, u"Valeur inconnue.")

namespace {

// The first article answering the test; 0 when none.
template <class T, class F>
Cardinal PremierNumeroKrT(const T& ATable, F&& ATest) {
  // Gives the article's number in the table, not its identifier; callers that store a link convert
  // it with IdentDeNumero. The walk stops at the first match, so duplicates in the base go
  // unnoticed.
  TypeParcoursXi Parcours;
  ATable.InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable.SuivantEtLire(Parcours, R))
    if (ATest(R)) return Parcours.FNumero;
  return 0;
}

// The article whose long label, trimmed, equals ALibelle ignoring case and accents; 0 when none.
template <class T>
Cardinal NumeroDeLibelleLongKrT(const T& ATable, const String& ALibelle) {
  // Only the table's label is trimmed here, so ALibelle must come already trimmed, as LireTexteKrT
  // gives it.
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
  // Shared by six lists. ACorrespondances points to the member of TTablesKrT to fill and ACreer is
  // the list's creation function, both fixed by the small readers below.
  TTablesKrT* Tables = TablesLectureKrT();
  if (!Tables || !(Tables->*ACorrespondances)) return 0;
  TypeCorrespondanceKrT_VLT C{};
  C.IdentKrT = LireIdentKrT(AFichier, u"IDENT");
  const String Long = LireTexteKrT(AFichier, u"LIBL");
  const String Court = LireTexteKrT(AFichier, u"LIBC");
  const String Code = LireTexteKrT(AFichier, u"CODEGEP");
  // A record without a long label is neither searched nor created, as an empty text would match
  // any article with a blank label. Its correspondence is still added, with IdentVLT 0.
  if (T* Table = TableCourante<T>(); Table && !Long.empty()) {
    Cardinal N = NumeroDeLibelleLongKrT(*Table, Long);
    if (N == 0) {
      typename T::TEnregistrement R;
      // The table's defaults come first and the three texts of the file are laid over them; the
      // other way round the texts would be lost.
      Table->InitialiserContenu(R);
      R.LibelleLong = Long;
      R.LibelleCourt = Court;
      R.CodeSconet = Code;
      // ACreer only tells success, so the new article's number is found by repeating the search
      // that had just failed.
      if (ACreer(R)) N = NumeroDeLibelleLongKrT(*Table, Long);
    }
    if (N != 0) C.IdentVLT = Table->IdentDeNumero(N);
  }
  (Tables->*ACorrespondances)->Creer(C);
  return 0;
}

}  // namespace

// The room is only copied into its product row; no link with the base's rooms is made here.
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
  // NOM is preferred to LIBELLE, which is read only when the file has no NOM field, not when NOM
  // is empty.
  if (AFichier.ChampExiste(u"NOM"))
    N.Libelle = AFichier.LireChaine(u"NOM");
  else if (AFichier.ChampExiste(u"LIBELLE"))
    N.Libelle = AFichier.LireChaine(u"LIBELLE");
  if (AFichier.ChampExiste(u"TEXTEINFO")) N.TexteInformatif = AFichier.LireChaine(u"TEXTEINFO");
  if (AFichier.ChampExiste(u"PUBLI")) N.PublierTexteInformatif = AFichier.LireBooleen(u"PUBLI");
  // A level without a label leaves no row at all, so a later search for its identifier finds
  // nothing.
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

// The subject is tied by label and code together, or by label alone when it has no code and only
// one subject bears that label. The product row is created in every case, tied or not.
Integer LireMatieresKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiMatiereKrT) return 0;
  TypeMatiereKrT M{};
  M.Ident = LireIdentKrT(AFichier, u"IDENT");
  const Integer Couleur = LireEntierKrT(AFichier, u"COULEUR");
  // Zero and negative colours become 0xFFFF, so the conversion to an unsigned value never sees a
  // negative number.
  M.CouleurKrT = Couleur > 0 ? static_cast<Cardinal>(Couleur) : 0xFFFF;
  M.CodeKrT = LireTexteKrT(AFichier, u"CODE");
  M.LibelleKrT = LireTexteKrT(AFichier, u"LIBELLE");
  if (AFichier.ChampExiste(u"LIBLONG")) M.LibelleLongKrT = LireTexteKrT(AFichier, u"LIBLONG");
  // Neither code nor label: the row is kept and flagged, but no subject is searched, as blank
  // texts would identify nothing.
  M.EstArticleVideKrT = M.CodeKrT.empty() && M.LibelleKrT.empty();
  if (TXiMatiere* Matieres = TableCourante<TXiMatiere>(); Matieres && !M.EstArticleVideKrT) {
    Cardinal N = 0;
    if (!M.CodeKrT.empty()) {
      N = Matieres->ChercherParLibelleCode(M.LibelleKrT, M.CodeKrT);
    } else {
      // The only subject of that label.
      TypeParcoursXi Parcours;
      // The table is walked to its end, because a second subject of the same label must be
      // noticed. Nombre counts the matches and N keeps the number of the first.
      Matieres->InitialiserParcours(Parcours);
      TypeMatiere R;
      Cardinal Nombre = 0;
      while (Matieres->SuivantEtLire(Parcours, R))
        if (R.Libelle == M.LibelleKrT && ++Nombre == 1) N = Parcours.FNumero;
      // Two subjects of the same label give Nombre 2, and N goes back to 0: without a code nothing
      // says which one is meant.
      if (Nombre != 1) N = 0;
    }
    if (N != 0) M.IdentMatiereVLT = Matieres->IdentDeNumero(N);
  }
  T->XiMatiereKrT->Creer(M);
  return 0;
}

// This reader and the five that follow differ only in the base table, the creation function and
// the correspondences they hand to LireCorrespondanceKrT.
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

// Looks for the civility by origin, then by name, and creates it last. Its row is what
// LireInspecteursKrT goes through to give an inspector its civility.
Integer LireCivilitesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCiviliteKrT) return 0;
  TypeCiviliteKrT C{};
  C.Ident = LireIdentKrT(AFichier, u"IDENT");
  C.Nom = LireTexteKrT(AFichier, u"NOM");
  if (AFichier.ChampExiste(u"ORIGINE")) {
    const Integer O = LireEntierKrT(AFichier, u"ORIGINE");
    // Both ends of the range are accepted. A number outside it ends the run, and the test comes
    // before the cast so that no unknown origin is stored.
    if (O < OCC_Utilisateur || O > OCC_Pre_MonsieurMadame)
      RefuserChampKrT(AFichier, u"ORIGINE", Texte(SLectureKrTOrigineInconnue));
    C.OrigineCreation = static_cast<TypeOrigineCreationCivilite>(O);
  } else {
    // Without the field, the origin is worked out from the name.
    C.OrigineCreation = OrigineCivilitePredefinie(C.Nom, 2);
  }
  const bool Predefinie = C.OrigineCreation != OCC_Utilisateur;
  TXiCivilite* Civilites = TableCourante<TXiCivilite>();
  // A predefined civility can be searched even without a name, by its origin alone; a user's one
  // needs its name.
  if (Civilites && (!C.Nom.empty() || Predefinie)) {
    Cardinal N = 0;
    // The origin goes first, so a predefined civility renamed in the base is still found and not
    // created a second time.
    if (Predefinie) N = PremierNumeroKrT(*Civilites, [&](const TypeCivilite& R) { return R.OrigineCreation == C.OrigineCreation; });
    // Second chance by name, ignoring case; it also serves a predefined civility whose origin the
    // base does not hold.
    if (N == 0 && !C.Nom.empty())
      N = PremierNumeroKrT(*Civilites, [&](const TypeCivilite& R) { return ComparerChainesSansCasse(R.Nom, C.Nom) == 0; });
    // Creation needs a name: a predefined civility without one that the base lacks stays untied,
    // with IdentCiviliteVLT 0.
    if (N == 0 && !C.Nom.empty()) {
      TypeCivilite R;
      Civilites->InitialiserContenu(R);
      R.Nom = C.Nom;
      // The origin is stored with the new article, so a later record of the same predefined origin
      // finds it at the first search.
      R.OrigineCreation = C.OrigineCreation;
      Cardinal Cree = 0;
      if (AppelServiceVlt<IServiceCivilite>([&](IServiceCivilite& S) { S.CreerSurModele(R, Cree); })) N = Cree;
    }
    if (N != 0) C.IdentCiviliteVLT = Civilites->IdentDeNumero(N);
  }
  T->XiCiviliteKrT->Creer(C);
  return 0;
}

Integer LireRegimesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRegimeEleveKrt) return 0;
  TypeRegimeEleveKrt R{};
  // NREG is taken before IDENT when a file has both; with neither, the identifier stays 0.
  if (AFichier.ChampExiste(u"NREG"))
    R.Ident = LireIdentKrT(AFichier, u"NREG");
  else if (AFichier.ChampExiste(u"IDENT"))
    R.Ident = LireIdentKrT(AFichier, u"IDENT");
  const String Code = AFichier.ChampExiste(u"CODEGEP") ? AFichier.LireChaine(u"CODEGEP") : String();
  R.Libelle = AFichier.LireChaine(u"LIBL");
  if (TXiRegimeEleve* Regimes = TableCourante<TXiRegimeEleve>()) {
    // The long label must be exactly equal; a label differing only by case counts as missing and
    // is created.
    Cardinal N = PremierNumeroKrT(*Regimes, [&](const TypeRegimeEleve& B) { return B.LibelleLong == R.Libelle; });
    // Created only while the file is read, the driver's item being that of a present file.
    if (N == 0 && !R.Libelle.empty() && CreerRegimeEleveCourant(R.Libelle, TypeRepasEleve{}, R.Libelle == u"INTERNE")) {
      // The creation call gives no number, so the new article is taken from the table's current
      // management object, where it is the current one. Without that object N is 0 and the regime
      // stays untied.
      N = Regimes->GetGestionCourant() ? Regimes->GetGestionCourant()->NumeroArticleCourant() : 0;
      // The code is written only on a regime just created; one found in the base keeps its own.
      if (N != 0) ModifierCodeSconetRegimeEleve(N, Code);
    }
    if (N != 0) R.IdentRegimeEleveVLT = Regimes->IdentDeNumero(N);
  }
  T->XiRegimeEleveKrt->Creer(R);
  return 0;
}

// Searches by name, then by nationality, then creates. Unlike LireCorrespondanceKrT, it adds no
// correspondence when nothing was found.
Integer LirePaysKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCorrespondancePaysKrT) return 0;
  TypeCorrespondanceKrT_VLT C{};
  // Without IDENT the country is still found or created in the base, but there is no identifier to
  // tie it to.
  C.IdentKrT = AFichier.ChampExiste(u"IDENT") ? LireIdentKrT(AFichier, u"IDENT") : 0;
  const String Code = AFichier.LireChaine(u"CODE");
  const String Nom = AFichier.LireChaine(u"NOM");
  const String Nationalite = AFichier.LireChaine(u"NAT");
  TXiPays* Pays = TableCourante<TXiPays>();
  if (!Pays) return 0;
  // An empty name is not searched, as it would match a country without one. The comparison is
  // exact.
  Cardinal N = Nom.empty() ? 0 : PremierNumeroKrT(*Pays, [&](const TypePays& P) { return P.Nom == Nom; });
  if (N == 0 && !Nationalite.empty())
    N = PremierNumeroKrT(*Pays, [&](const TypePays& P) { return P.Nationalite == Nationalite; });
  // A record with only a nationality can be matched but not created. As for the regimes, the new
  // number is read from the current article.
  if (N == 0 && !Nom.empty() && CreerPaysCourant(Nom, Nationalite, Code)) N = Pays->GetGestionCourant() ? Pays->GetGestionCourant()->NumeroArticleCourant() : 0;
  if (N != 0 && C.IdentKrT != 0) {
    C.IdentVLT = Pays->IdentDeNumero(N);
    T->XiCorrespondancePaysKrT->Creer(C);
  }
  return 0;
}

// Ties the record by its two codes, creating the article when needed, then brings the base's long
// label and number into line with the file.
Integer LireMefsKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  TXiMEF* Mefs = TableCourante<TXiMEF>();
  if (!T || !T->XiMEFKrT || !Mefs) return 0;
  const String Code = AFichier.LireChaine(u"CODE");
  const String Code2 = AFichier.LireChaine(u"CODE2");
  const String Numero = AFichier.LireChaine(u"NUMERO");
  String Long, Court;
  if (AFichier.ChampExiste(u"LIBELLEL"))
    Long = AFichier.LireChaine(u"LIBELLEL");
  else if (AFichier.ChampExiste(u"INTITULEL"))
    Long = AFichier.LireChaine(u"INTITULEL");
  // For the short label the INTITULE field goes first, while for the long one above it is LIBELLE;
  // this matters only in a file that has both.
  if (AFichier.ChampExiste(u"INTITULEC"))
    Court = AFichier.LireChaine(u"INTITULEC");
  else if (AFichier.ChampExiste(u"LIBELLEC"))
    Court = AFichier.LireChaine(u"LIBELLEC");
  // The short label stands in for a missing long one, both for the creation and for the comparison
  // below.
  if (Long.empty()) Long = Court;
  Cardinal N = Mefs->ChercherParCodes(Code, Code2);
  // CreerMEFCourant only tells success, hence the second search by the same codes.
  if (N == 0 && CreerMEFCourant(Code, Code2, Court, Long, false)) N = Mefs->ChercherParCodes(Code, Code2);
  if (N == 0) return 0;
  TypeMEFKrT M{};
  M.Ident = LireIdentKrT(AFichier, u"IDENT");
  // This row holds the article's number in the table, not its identifier as the other rows do, so
  // its users must not pass it through NumeroDeIdent.
  M.NumeroVLT = N;
  T->XiMEFKrT->Creer(M);
  // Read after the creation, so a new article and an old one go through the same comparisons.
  TypeMEF Base;
  Mefs->Lire(N, Base);
  // A label differing only by case, accents or outer spaces is left as the base has it; the number
  // on the next line must match exactly.
  if (ComparerTextes(Trim(Base.LibelleLong), Trim(Long), STX_SansCasseNiAccents) != 0) ModifierLibelleLongMEF(N, Long);
  if (Base.Matricule != Numero) ModifierMatriculeMEF(N, Numero);
  return 0;
}

// Finds a department by its code or creates it, for both the department and the town readers.
// ALibelle serves only at creation; an existing department keeps its label. An empty code gives 0
// and creates nothing.
Cardinal NumeroDepartementKrT(const String& ACode, const String& ALibelle) {
  TXiDepartement* Departements = TableCourante<TXiDepartement>();
  if (!Departements || ACode.empty()) return 0;
  Cardinal N = Departements->ChercherParCode(ACode);
  if (N == 0 && CreerDepartementCourant(ACode, ALibelle)) N = Departements->ChercherParCode(ACode);
  return N;
}

// Same find-or-create path for a town, with the label and the department number together as key.
// ADepartement may be 0 when the record gave no usable code.
Cardinal NumeroVilleKrT(const String& ALibelle, Cardinal ADepartement) {
  TXiVille* Villes = TableCourante<TXiVille>();
  if (!Villes || ALibelle.empty()) return 0;
  Cardinal N = Villes->ChercherParLibelleEtDepartement(ALibelle, ADepartement);
  if (N == 0 && CreerVilleCourant(ALibelle, ADepartement)) N = Villes->ChercherParLibelleEtDepartement(ALibelle, ADepartement);
  return N;
}

// The product's CODE is held in Nom, and it is the key searched in the base; a discipline without
// a code keeps its row but is not tied.
Integer LireDisciplinesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiDisciplineKrT) return 0;
  TypeDisciplineKrT D{};
  D.Ident = LireIdentKrT(AFichier, u"IDENT");
  D.Nom = AFichier.LireChaine(u"CODE");
  D.Libelle = AFichier.LireChaine(u"LIBELLE");
  if (TXiDiscipline* Disciplines = TableCourante<TXiDiscipline>(); Disciplines && !D.Nom.empty()) {
    // An exact match on the code; the label is used only when the discipline is created.
    Cardinal N = PremierNumeroKrT(*Disciplines, [&](const TypeDiscipline& B) { return B.Nom == D.Nom; });
    if (N == 0) {
      Cardinal Cree = 0;
      if (AppelServiceVlt<IServiceDiscipline>([&](IServiceDiscipline& S) { S.Creer(D.Nom, D.Libelle, Cree); })) N = Cree;
    }
    if (N != 0) D.IdentVLT = Disciplines->IdentDeNumero(N);
  }
  T->XiDisciplineKrT->Creer(D);
  return 0;
}

Integer LireDepartementsKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  TXiDepartement* Departements = TableCourante<TXiDepartement>();
  if (!T || !T->XiCorrespondanceDepartementKrT || !Departements) return 0;
  TypeCorrespondanceKrT_VLT C{};
  C.IdentKrT = LireIdentKrT(AFichier, u"IDENT");
  // Creates the department when the base lacks it, so N is 0 only for an empty code or a creation
  // that failed; no correspondence is recorded then.
  const Cardinal N = NumeroDepartementKrT(LireTexteKrT(AFichier, u"CODEDPT"), LireTexteKrT(AFichier, u"LIBELLE"));
  if (N == 0) return 0;
  C.IdentVLT = Departements->IdentDeNumero(N);
  T->XiCorrespondanceDepartementKrT->Creer(C);
  return 0;
}

// Works in two stages: the product row for every town, then the town of the base and its
// correspondence for some data sources only.
Integer LireVillesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiVilleKrT) return 0;
  TypeVilleKrT V{};
  V.IdentKrT = LireIdentKrT(AFichier, u"IDENT");
  V.Libelle = LireTexteKrT(AFichier, u"LIBELLE");
  // Created before the test on the source, because LireProfesseursKrT looks town names up in these
  // rows whatever the version.
  T->XiVilleKrT->Creer(V);
  using TVersion = TGestionVersionImportDonneesExternes;
  // Data of another source, or older than 2008, stops here: no town is created in the base and no
  // correspondence is recorded.
  if (!TVersion::LesDonneesExternesProviennentDKRT() || !TVersion::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(2008))
    return 0;
  const String CodeDepartement = AFichier.ChampExiste(u"CODEDPT") ? LireTexteKrT(AFichier, u"CODEDPT") : String();
  const bool AvecInsee = AFichier.ChampExiste(u"CODECOMINS");
  const String Insee = AvecInsee ? LireTexteKrT(AFichier, u"CODECOMINS") : String();
  // The record brings only a code, so the code doubles as label: an unknown "75" creates a
  // department labelled "75". One that already exists keeps its label.
  const Cardinal Departement = NumeroDepartementKrT(CodeDepartement, CodeDepartement);
  const Cardinal N = NumeroVilleKrT(V.Libelle, Departement);
  TXiVille* Villes = TableCourante<TXiVille>();
  if (N == 0 || !Villes) return 0;
  if (T->XiCorrespondanceVilleKrT) {
    TypeCorrespondanceKrT_VLT C{};
    C.IdentKrT = V.IdentKrT;
    C.IdentVLT = Villes->IdentDeNumero(N);
    T->XiCorrespondanceVilleKrT->Creer(C);
  }
  // Written on towns found as well as created, but only when the file has the field; otherwise the
  // base's code would be replaced by an empty text.
  if (AvecInsee) ModifierCodeCommuneInseeVille(N, Insee);
  return 0;
}

// Only makes sure that the place exists as a town of the base, so it needs no product table and
// records no correspondence.
Integer LireLieuxKrT(TFichierDBase& AFichier) {
  const String Libelle = LireTexteKrT(AFichier, u"LIBELLE");
  TXiVille* Villes = TableCourante<TXiVille>();
  if (!Villes || Libelle.empty()) return 0;
  // The same label search as LireProfesseursKrT uses for LIEUNAIS, so a place read here first can
  // be found there. Department 0 is given, the record being read for its label alone.
  if (Villes->ChercherParLibelleSansAccents(Libelle, false) == 0) CreerVilleCourant(Libelle, 0);
  return 0;
}

// Needs the profession and situation files read before it, since both ends of the relation are
// resolved through their correspondences. An end that cannot be resolved drops the relation
// without an error.
Integer LireRelationsProfessionSituationKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCorrespondanceProfessionKrT || !T->XiCorrespondanceSituationKrT) return 0;
  const Cardinal IdentProfession = T->XiCorrespondanceProfessionKrT->IdentVLT(LireIdentKrT(AFichier, u"PROFESSION"));
  const Cardinal IdentSituation = T->XiCorrespondanceSituationKrT->IdentVLT(LireIdentKrT(AFichier, u"SITUATION"));
  TXiProfession* Professions = TableCourante<TXiProfession>();
  TXiSituation* Situations = TableCourante<TXiSituation>();
  if (!Professions || !Situations || IdentProfession == 0 || IdentSituation == 0) return 0;
  // The correspondences give identifiers, while a relation is compared and created by article
  // numbers, hence this second conversion.
  const Cardinal NProfession = Professions->NumeroDeIdent(IdentProfession);
  const Cardinal NSituation = Situations->NumeroDeIdent(IdentSituation);
  if (NProfession == 0 || NSituation == 0) return 0;
  // An existing pair is not created again, which matters as the table below binds two file names
  // to this reader and both may bring the same pairs.
  if (TXiRelationProfessionSituation* Relations = TableCourante<TXiRelationProfessionSituation>();
      Relations && PremierNumeroKrT(*Relations, [&](const TypeRelationProfessionSituation& R) {
        return R.NumeroProfession == NProfession && R.NumeroSituation == NSituation;
      }) != 0)
    return 0;
  CreerRelationProfessionSituationCourant(NProfession, NSituation);
  return 0;
}

// Nineteen names for eighteen readers, the relation reader serving two of them. The size is
// repeated in the header's extern declaration or wherever the table is declared for other units,
// so a new entry changes it too.
const TypeLecteurDeFichierKrT LecteursReferencesKrT[19] = {
    {u"KRT_DISCIPLINE.DBF", &ActionLecteurKrT<&LireDisciplinesKrT>},
    {u"KRT_DEPARTEMENT.DBF", &ActionLecteurKrT<&LireDepartementsKrT>},
    {u"KRT_VILLE.DBF", &ActionLecteurKrT<&LireVillesKrT>},
    {u"KRT_LIEU.DBF", &ActionLecteurKrT<&LireLieuxKrT>},
    {u"KRT_PROFESSIONSITUATION.DBF", &ActionLecteurKrT<&LireRelationsProfessionSituationKrT>},
    {u"KRT_RELATIONPROFESSIONSITUATION.DBF", &ActionLecteurKrT<&LireRelationsProfessionSituationKrT>},
    {u"KRT_CIVILITE.DBF", &ActionLecteurKrT<&LireCivilitesKrT>},
    {u"KRT_REGIME.DBF", &ActionLecteurKrT<&LireRegimesKrT>},
    {u"KRT_PAYS.DBF", &ActionLecteurKrT<&LirePaysKrT>},
    {u"KRT_MEF.DBF", &ActionLecteurKrT<&LireMefsKrT>},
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
