/*
 * Turns the records of the product's teachers, identities, inspectors, absence reasons and
 * absences into rows of the run's product tables, each tied where possible to an article of the
 * base. The teacher, reason and absence readers only look the base up; the inspector reader also
 * creates and changes inspectors there, through services. The readers lean on rows left by earlier
 * files: an inspector needs the identities and civilities, an absence needs the teachers, classes,
 * reasons and subjects, a teacher needs the towns. A link whose row is not there yet is left at 0
 * and no error is raised. The run's context and the calendar state are shared by global variables.
 */
#include "imports/timetable/LecteursProfesseursKrT.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {

QV_RESOURCESTRING(SLectureKrTValeurInconnue, u"Valeur inconnue.")

namespace {

// The number of an enumeration, refused when it names none of its values.
template <class E>
E EnumerationKrT(TFichierDBase& AFichier, const char16_t* AChamp, Integer ADernier) {
  // ADernier is the last value accepted, itself included. The test comes before the cast, so no
  // number outside 0..ADernier becomes an E; RefuserChampKrT does not return.
  const Integer V = LireEntierKrT(AFichier, AChamp);
  if (V < 0 || V > ADernier) RefuserChampKrT(AFichier, AChamp, Texte(SLectureKrTValeurInconnue));
  return static_cast<E>(V);
}

// A missing field gives the caller's default; a present one is brought down to 0 or 1, so 5 and -1
// both give 1.
Cardinal ZeroOuUnKrT(TFichierDBase& AFichier, const char16_t* AChamp, Cardinal ADefaut) {
  if (!AFichier.ChampExiste(AChamp)) return ADefaut;
  return LireEntierKrT(AFichier, AChamp) != 0 ? 1 : 0;
}

// The base teacher of that name and first name, its identifier; 0 when none or several.
Cardinal IdentProfesseurBaseKrT(const String& ANom, const String& APrenom) {
  // Compares every teacher of the table, since a second match changes the answer. An empty name is
  // not searched, while an empty first name is, and then matches only a teacher without one.
  TXiProfesseur* T = TableCourante<TXiProfesseur>();
  if (!T || ANom.empty()) return 0;
  Cardinal Trouve = 0;
  TypeParcoursXi Parcours;
  T->InitialiserParcours(Parcours);
  TypeProfesseur P;
  while (T->SuivantEtLire(Parcours, P))
    if (ComparerTextes(P.Nom, ANom, STX_SansCasseNiAccents) == 0 &&
        ComparerTextes(P.Prenom, APrenom, STX_SansCasseNiAccents) == 0) {
      // Two homonyms cannot be told apart here, so the link is dropped instead of taking the first
      // one met.
      if (Trouve != 0) return 0;
      // FNumero is the article's number in the table; the rows keep its identifier, hence the
      // conversion.
      Trouve = T->IdentDeNumero(Parcours.FNumero);
    }
  return Trouve;
}

// An empty answer means either an unknown town or a known one without a label; VilleKrTConnue
// tells the two apart.
String LibelleVilleKrT(const TTablesKrT& ATables, Cardinal AIdentKrT) {
  if (!ATables.XiVilleKrT || AIdentKrT == 0) return {};
  TypeParcoursXi Parcours;
  ATables.XiVilleKrT->InitialiserParcours(Parcours);
  TypeVilleKrT V;
  while (ATables.XiVilleKrT->SuivantEtLire(Parcours, V))
    if (V.IdentKrT == AIdentKrT) return V.Libelle;
  return {};
}

// True as soon as the row exists, even with an empty label. LireProfesseursKrT asks this first, so
// that an unknown identifier does not wipe the town name already read from VILLE.
bool VilleKrTConnue(const TTablesKrT& ATables, Cardinal AIdentKrT) {
  if (!ATables.XiVilleKrT || AIdentKrT == 0) return false;
  TypeParcoursXi Parcours;
  ATables.XiVilleKrT->InitialiserParcours(Parcours);
  TypeVilleKrT V;
  while (ATables.XiVilleKrT->SuivantEtLire(Parcours, V))
    if (V.IdentKrT == AIdentKrT) return true;
  return false;
}

}  // namespace

// Builds the whole row in P, then creates it in one go near the end; a fault raised by a field on
// the way leaves no row for this teacher.
Integer LireProfesseursKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiProfesseurKrT) return 0;
  TypeProfesseurKrT P;
  InitialiserProfesseurKrT(P);
  // Tested before the other fields: a record with 0 or 2 here leaves no row, and an absence that
  // names it later will find no teacher.
  if (LireEntierKrT(AFichier, u"NBOCCUR") != 1) return 0;
  P.NombreDOccurences = 1;
  P.NomKrT = AFichier.LireChaine(u"NOM");
  P.PrenomKrT = AFichier.LireChaine(u"PRENOM");
  P.Ident = LireIdentKrT(AFichier, u"IDENT");
  P.IdentCiviliteKrT = LireIdentKrT(AFichier, u"CIVILITE");
  // 0 when the base has no such teacher or several. The row is created all the same, and
  // LireAbsencesKrT copies this value for the absences of the teacher.
  P.IdentProfesseurVLT = IdentProfesseurBaseKrT(P.NomKrT, P.PrenomKrT);

  // ChampExiste guards the fields that a file may lack; without the field, P keeps what
  // InitialiserProfesseurKrT gave it.
  if (AFichier.ChampExiste(u"EMAIL")) P.EMailKrT = AFichier.LireChaine(u"EMAIL");
  // ADRESSE and ADRESSE1 fill the same member. When a file has both, ADRESSE1 is read second and
  // wins, even if it is empty.
  if (AFichier.ChampExiste(u"ADRESSE")) P.Adresse1KrT = AFichier.LireChaine(u"ADRESSE");
  if (AFichier.ChampExiste(u"ADRESSE1")) P.Adresse1KrT = AFichier.LireChaine(u"ADRESSE1");
  if (AFichier.ChampExiste(u"ADRESSE2")) P.Adresse2KrT = AFichier.LireChaine(u"ADRESSE2");
  if (AFichier.ChampExiste(u"ADRESSE3")) P.Adresse3KrT = AFichier.LireChaine(u"ADRESSE3");
  if (AFichier.ChampExiste(u"ADRESSE4")) P.Adresse4KrT = AFichier.LireChaine(u"ADRESSE4");
  if (AFichier.ChampExiste(u"CODEPOSTAL")) P.CodePostalKrT = AFichier.LireChaine(u"CODEPOSTAL");
  if (AFichier.ChampExiste(u"VILLE")) P.VilleKrT = AFichier.LireChaine(u"VILLE");
  // A town identifier takes over from the VILLE text, but only when the town file has already
  // given that row; otherwise the text stays and the identifier is kept as read.
  if (AFichier.ChampExiste(u"IVILLE")) {
    P.IdentVilleKrt = LireIdentKrT(AFichier, u"IVILLE");
    if (VilleKrTConnue(*T, P.IdentVilleKrt)) P.VilleKrT = LibelleVilleKrT(*T, P.IdentVilleKrt);
  }
  if (AFichier.ChampExiste(u"IPAYS")) P.IdentPaysKrt = LireIdentKrT(AFichier, u"IPAYS");

  // The first number beginning with "06" (longer than 4) is the mobile, the other the fixed one.
  const String Tel1 = AFichier.LireChaine(u"NUMEROTEL1");
  const String Tel2 = AFichier.LireChaine(u"NUMEROTEL2");
  // The length condition keeps a bare "06" or a stub such as "0612" from counting as a mobile
  // number.
  const bool Tel1Portable = Tel1.size() > 4 && Tel1.compare(0, 2, u"06") == 0;
  P.NumTelPortKrT = TypeChaineCourte20(Tel1Portable ? Tel1 : Tel2);
  P.NumTelFixeKrT = TypeChaineCourte20(Tel1Portable ? Tel2 : Tel1);

  // Without a mobile number the permission field is not even read, and the initial value stays.
  if (AFichier.ChampExiste(u"ACCEPTESMS") && !P.NumTelPortKrT.EnChaine().empty())
    P.SMSAutoriseKrt = ZeroOuUnKrT(AFichier, u"ACCEPTESMS", 0);
  // No address means 0 whatever ACCEMAIL says; an address in a file without ACCEMAIL means 1.
  P.EMailAutoriseKrt = P.EMailKrT.empty() ? 0 : ZeroOuUnKrT(AFichier, u"ACCEMAIL", 1);
  // The last argument is what a file without the field gives: 1 for letters and general
  // information, 0 for the parents' information.
  P.CourrierAutoriseKrt = ZeroOuUnKrT(AFichier, u"ACCOURRIER", 1);
  P.DestInfosgeneralesKRT = ZeroOuUnKrT(AFichier, u"INFOGENE", 1);
  P.DestInfosParentsKRT = ZeroOuUnKrT(AFichier, u"INFOPARENT", 0);

  if (AFichier.ChampExiste(u"DISCIPLINE")) P.IdentDisciplineKrt = LireIdentKrT(AFichier, u"DISCIPLINE");
  if (AFichier.ChampExiste(u"NUMINSEE")) P.NUMEN = AFichier.LireChaine(u"NUMINSEE");
  if (AFichier.ChampExiste(u"IINSPEC")) P.IdentInspecteurKRT = LireIdentKrT(AFichier, u"IINSPEC");
  // The four identity references are kept as the product's own identifiers; nothing is resolved
  // against the identity rows here.
  if (AFichier.ChampExiste(u"IAUTH")) P.IdentAuthentifiantKrT = LireIdentKrT(AFichier, u"IAUTH");
  if (AFichier.ChampExiste(u"IAUTHENT")) P.IdentAuthentifiantENTKrT = LireIdentKrT(AFichier, u"IAUTHENT");
  if (AFichier.ChampExiste(u"IAUTHCAS")) P.IdentAuthentifiantCASKrT = LireIdentKrT(AFichier, u"IAUTHCAS");
  if (AFichier.ChampExiste(u"IAUTHVT")) P.IdentAuthentifiantVTKrT = LireIdentKrT(AFichier, u"IAUTHVT");
  if (AFichier.ChampExiste(u"JEUNEFILLE")) P.NomJeuneFille = AFichier.LireChaine(u"JEUNEFILLE");
  if (AFichier.ChampExiste(u"DATENAIS")) P.DateNaissance = AFichier.LireDate(u"DATENAIS");

  // The presence of LIEUNAIS decides, not its content: when the field exists but is empty,
  // IVILLENAIS is not looked at and the birth town stays unset.
  if (AFichier.ChampExiste(u"LIEUNAIS")) {
    P.LieuNaissance = AFichier.LireChaine(u"LIEUNAIS");
    if (!P.LieuNaissance.empty())
      if (TXiVille* Villes = TableCourante<TXiVille>(); Villes)
        if (const Cardinal N = Villes->ChercherParLibelleSansAccents(P.LieuNaissance, false); N != 0)
          P.IdentVilleNaissanceVLT = Villes->IdentDeNumero(N);
  } else if (AFichier.ChampExiste(u"IVILLENAIS") && T->XiCorrespondanceVilleKrT) {
    // Goes through the correspondences that LireVillesKrT records, so the town file must have been
    // read before this one.
    P.IdentVilleNaissanceVLT = T->XiCorrespondanceVilleKrT->IdentVLT(LireIdentKrT(AFichier, u"IVILLENAIS"));
  }

  T->XiProfesseurKrT->Creer(P);
  // The council importer is told only of teachers with a product identifier, and only when the
  // import is authorised for this kind and data. The base identifier passed may be 0; the names go
  // along with it.
  if (ContexteLectureKrT->ImportConseils && P.Ident != 0 &&
      TImportConseilsDeClasseKRT::EstAutorise(false, ContexteLectureKrT->Genre, ContexteLectureKrT->Donnees))
    ContexteLectureKrT->ImportConseils->AddProfesseur(P.Ident, P.IdentProfesseurVLT, P.NomKrT, P.PrenomKrT);
  return 0;
}

// Leaves one row per identity, found again by IdentiteKrT under its IDENT. The identity file must
// therefore be read before the inspectors, or they are created without a login.
Integer LireAuthentifiantsKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiAuthentifiantKrT) return 0;
  TypeAuthentifiantKRT A{};
  A.IdentKRT = LireIdentKrT(AFichier, u"IDENT");
  // A number beyond the last value given raises ELectureKrT before the row is created, and so ends
  // the run.
  A.GenreAuthentifiant = EnumerationKrT<TypeGenreAuthentifiant>(AFichier, u"GENREAUT", GAut_Dastrel);
  A.GenreConnexion = EnumerationKrT<TypeGenreConnexion>(AFichier, u"GENRECON", GConnex_Academie);
  // Ciphered as soon as read: the texts go nowhere else.
  A.Login.SetValeur(AFichier.LireChaine(u"LOGIN"));
  A.MotDePasse.SetValeur(AFichier.LireChaine(u"MOTPASSE"));
  A.MasquerMDP = LireEntierKrT(AFichier, u"MASQUERPDP") != 0;
  // Checked and kept in the product row only: IdentiteKrT puts TMMDP_RecuperationKRT in the base
  // record in its place.
  A.GenreModifMDP = EnumerationKrT<TypeModificationMotDePasse>(AFichier, u"GENREMOD", TMMDP_Utilisateur);
  A.DateModifMDP = AFichier.LireDate(u"DATEMOD");
  T->XiAuthentifiantKrT->Creer(A);
  return 0;
}

namespace {

// The identity read before under that identifier copied into the base record; false when none.
bool IdentiteKrT(const TTablesKrT& ATables, Cardinal AIdent, TypeAuthentifiant& AAuthentifiant) {
  // Identifier 0 stands for no identity and is not searched. Should two rows share an identifier,
  // the first one is taken.
  if (AIdent == 0 || !ATables.XiAuthentifiantKrT) return false;
  TypeParcoursXi Parcours;
  ATables.XiAuthentifiantKrT->InitialiserParcours(Parcours);
  TypeAuthentifiantKRT A;
  while (ATables.XiAuthentifiantKrT->SuivantEtLire(Parcours, A))
    if (A.IdentKRT == AIdent) {
      // The stored forms are copied from record to record, so the texts are not deciphered on the
      // way. The kind of identity and of connection are left as the caller initialised them.
      AAuthentifiant.Login = A.Login;
      AAuthentifiant.MotDePasse = A.MotDePasse;
      AAuthentifiant.MasquerMDP = A.MasquerMDP;
      AAuthentifiant.DateModifMDP = A.DateModifMDP;
      AAuthentifiant.GenreModifMDP = TMMDP_RecuperationKRT;
      return true;
    }
  return false;
}

}  // namespace

// Finds the inspector by name or creates it, completes its civility, then records the
// correspondence. Identities are given only in the creation branch, so an inspector already in the
// base keeps its own.
Integer LireInspecteursKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T) return 0;
  const Cardinal Ident = LireIdentKrT(AFichier, u"IDENT");
  // The civility as the base's article, through the civilities read before.
  Cardinal Civilite = 0;
  // Three steps: the product identifier gives the row, the row gives the base identifier, and the
  // base table turns that into an article number, which is what ModifierCivilite takes. A step
  // that fails leaves 0, meaning no civility known.
  if (const Cardinal C = LireIdentKrT(AFichier, u"CIVILITE"); C != 0 && T->XiCiviliteKrT)
    if (const Cardinal N = NumeroKrTDIdent(*T->XiCiviliteKrT, C))
      if (TXiCivilite* Civilites = TableCourante<TXiCivilite>())
        Civilite = Civilites->NumeroDeIdent(T->XiCiviliteKrT->Lire(N).IdentCiviliteVLT);
  const String Nom = AFichier.LireChaine(u"NOM");
  const String Prenom = AFichier.LireChaine(u"PRENOM");

  TXiInspecteurPedagogique* Inspecteurs = TableCourante<TXiInspecteurPedagogique>();
  TXiAuthentifiant* Authentifiants = TableCourante<TXiAuthentifiant>();
  if (!Inspecteurs || !Authentifiants) return 0;
  TypeAuthentifiant Dorvan, Cas;
  // The defaults must come first: IdentiteKrT then overwrites the login, the password, its
  // masking, its date and its origin, and an initialisation made afterwards would lose them.
  Authentifiants->InitialiserAuthentifiant(GAut_Dorvan, GConnex_Academie, Dorvan);
  Authentifiants->InitialiserAuthentifiant(GAut_CAS, GConnex_Academie, Cas);
  const bool AvecDorvan = IdentiteKrT(*T, LireIdentKrT(AFichier, u"IAUTH"), Dorvan);
  const bool AvecCas = IdentiteKrT(*T, LireIdentKrT(AFichier, u"IAUTHCAS"), Cas);

  using IInspecteur = IServiceInspecteurPedagogique;
  Cardinal N = Inspecteurs->ChercherParNomPrenom(Nom, Prenom);
  // The fields of the record were all read above, outside the try, so a reader's fault still
  // reaches the driver. Only errors raised by the services and base tables below end in the catch.
  try {
    if (N == 0) {
      Cardinal Cree = 0;
      // N takes the new number only when the call succeeds; on a refusal it stays 0 and the
      // identities, civility and correspondence are all skipped.
      if (AppelServiceVlt<IInspecteur>([&](IInspecteur& S) { S.Creer(Nom, Prenom, Cree); })) N = Cree;
      // A login already held by another person of the base is not given.
      const TRequetesAuthentifiantInspecteur Requetes(Authentifiants, Inspecteurs);
      // A login already taken costs only this identity: the inspector stays created, and the CAS
      // identity is judged separately.
      if (N != 0 && AvecDorvan &&
          !Requetes.LoginDejaPris(Dorvan.Login, GAut_Dorvan, Requetes.GetNumeroAuthentifiant(N, GAut_Dorvan)))
        AppelServiceVlt<IInspecteur>([&](IInspecteur& S) { S.ModifierAuthentifiant(N, Dorvan, true); });
      if (N != 0 && AvecCas && !Requetes.LoginDejaPris(Cas.Login, GAut_CAS, Requetes.GetNumeroAuthentifiant(N, GAut_CAS)))
        AppelServiceVlt<IInspecteur>([&](IInspecteur& S) { S.ModifierAuthentifiantCAS(N, Cas, true); });
    }
    if (N != 0) {
      TypeInspecteurPedagogique I;
      Inspecteurs->Lire(N, I);
      // The file's civility wins when it is known, and an unknown one does not erase the base's:
      // with 3 in the base, 2 from the file writes 2, while 0 from the file leaves 3.
      if (I.NumeroCivilite == 0 || Civilite != 0)
        AppelServiceVlt<IInspecteur>([&](IInspecteur& S) { S.ModifierCivilite(N, Civilite); });
    }
  } catch (...) {
    // The inspector stays as it is; the correspondence below takes what was found.
  }
  // Done for inspectors found as well as created, and also after a caught error once N was set.
  if (N != 0 && Ident != 0 && T->XiCorrespondanceInspecteurKrT) {
    TypeCorrespondanceKrT_VLT C{};
    C.IdentKrT = Ident;
    C.IdentVLT = Inspecteurs->IdentDeNumero(N);
    T->XiCorrespondanceInspecteurKrT->Creer(C);
  }
  return 0;
}

// Compared exactly: "eleve" gives SMAucun. "Aucun" has no test of its own, as it falls through to
// the same answer.
TypeStatutMotif StatutMotifKrT(const String& ATexte) {
  if (ATexte == u"Administratif") return Administratif;
  if (ATexte == u"Personnel") return Personnel;
  if (ATexte == u"Accompagnateur") return Accompagnateur;
  if (ATexte == u"Eleve") return AbsEleve;
  return SMAucun;
}

Integer LireMotifsAbsenceKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiMotifAbsenceProfKrT) return 0;
  TypeMotifAbsenceProfKrT M{};
  M.Ident = LireIdentKrT(AFichier, u"IDENT");
  // One status for each kind of resource, the enumeration value serving as index; an unknown text
  // gives SMAucun and does not stop the run.
  M.StatutMotif[Professeur] = StatutMotifKrT(AFichier.LireChaine(u"MOTIF"));
  M.StatutMotif[Groupe] = StatutMotifKrT(AFichier.LireChaine(u"MOTIFGR"));
  M.StatutMotif[Classe] = StatutMotifKrT(AFichier.LireChaine(u"MOTIFCL"));
  M.StatutMotif[PartieDivision] = StatutMotifKrT(AFichier.LireChaine(u"MOTIFPA"));
  M.StatutMotif[Salle] = StatutMotifKrT(AFichier.LireChaine(u"MOTIFSA"));
  // A file without the field gives 0xFFFF, the value LireMatieresKrT also uses for a subject
  // without a positive colour.
  M.Couleur = AFichier.ChampExiste(u"COULEUR") ? static_cast<Cardinal>(LireEntierKrT(AFichier, u"COULEUR")) : 0xFFFF;
  M.Libelle = AFichier.LireChaine(u"LIBELLE");
  // The base reason of that label (trimmed, case and accents ignored); reasons are not created here.
  if (TXiMotifAbsenceRessource* Motifs = TableCourante<TXiMotifAbsenceRessource>(); Motifs && !M.Libelle.empty())
    if (const Cardinal N = Motifs->NumeroDeLibelle(M.Libelle); N != 0) {
      // The number found is only a candidate: its label is read back and compared, and a
      // difference beyond case, accents and outer spaces leaves IdentVLT at 0.
      TypeMotifAbsenceRessource Base;
      Motifs->Lire(N, Base);
      if (ComparerTextes(Trim(Base.Libelle), Trim(M.Libelle), STX_SansCasseNiAccents) == 0)
        M.IdentVLT = Motifs->IdentDeNumero(N);
    }
  // Created even without a base reason, so that an absence can still find the row; the base reason
  // it copies is then 0.
  T->XiMotifAbsenceProfKrT->Creer(M);
  return 0;
}

// Accepts two layouts: a PROFESSEUR field, or GENRE with RESSOURCE. A record of neither form, or
// of another GENRE, still leaves a row, marked KRT_GA_NonTraite and without a resource.
Integer LireAbsencesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiAbsenceRessourceKrT) return 0;
  TypeAbsenceRessourceKrT A{};
  A.Ident = LireIdentKrT(AFichier, u"IDENT");
  A.Genre = KRT_GA_NonTraite;
  if (AFichier.ChampExiste(u"PROFESSEUR")) {
    A.Genre = KRT_GA_Professeur;
    A.IdentRessourceKrt = LireEntierKrT(AFichier, u"PROFESSEUR");
  } else if (AFichier.ChampExiste(u"GENRE") && AFichier.ChampExiste(u"RESSOURCE")) {
    const String Genre = AFichier.LireChaine(u"GENRE");
    if (Genre == u"Professeur" || Genre == u"Classe") {
      A.Genre = Genre == u"Professeur" ? KRT_GA_Professeur : KRT_GA_Classe;
      A.IdentRessourceKrt = LireEntierKrT(AFichier, u"RESSOURCE");
    }
  }
  if (A.Genre == KRT_GA_Professeur && T->XiProfesseurKrT) {
    // std::max brings a negative identifier to 0 before the cast; -1 cast directly would become a
    // huge unsigned identifier.
    if (const Cardinal N = NumeroKrTDIdent(*T->XiProfesseurKrT, static_cast<Cardinal>(std::max(A.IdentRessourceKrt, 0))))
      A.IdentRessourceVLT = static_cast<Integer>(T->XiProfesseurKrT->Lire(N).IdentProfesseurVLT);
  } else if (A.Genre == KRT_GA_Classe && T->XiClasseKrT) {
    if (const Cardinal N = NumeroKrTDIdent(*T->XiClasseKrT, static_cast<Cardinal>(std::max(A.IdentRessourceKrt, 0))))
      A.IdentRessourceVLT = static_cast<Integer>(T->XiClasseKrT->Lire(N).IdentClasseVLT);
  }

  A.IdentMotifAbsenceKrT = LireEntierKrT(AFichier, u"MOTIF");
  // The product's reason is kept as read, even when negative; only a positive one is looked up.
  if (T->XiMotifAbsenceProfKrT && A.IdentMotifAbsenceKrT > 0)
    if (const Cardinal N = NumeroKrTDIdent(*T->XiMotifAbsenceProfKrT, static_cast<Cardinal>(A.IdentMotifAbsenceKrT)))
      A.IdentMotifAbsenceVLT = static_cast<Integer>(T->XiMotifAbsenceProfKrT->Lire(N).IdentVLT);

  // Minutes from the product's first week into places of the base's grid.
  TBaseXiDor* Base = BaseXiDorHelpers();
  // Without a grid both values are 0, which makes S, and so both places, 0.
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  const Integer PlacesParJour = Grille ? Grille->PlacesParJour() : 0;
  // DureePlace is a fraction of a day and 1440 the minutes in one: 1/48 gives 30. Rounding
  // matters, as a product of 29.999 cut down would give 29 and shift the places.
  const Integer L = Grille ? static_cast<Integer>(std::lround(Grille->DureePlace() * 1440)) : 0;
  // Whole days from the base's first week to the product's, negative when the product starts
  // earlier. Each date is floored first, so a time of day does not count.
  const Int64 Jours = static_cast<Int64>(std::floor(EtatCalendrierKrT.DebutSemaineKrT)) -
                      static_cast<Int64>(std::floor(EtatCalendrierKrT.DebutSemaineBase));
  const Int64 S = Jours * PlacesParJour;
  // With 48 places a day of 30 minutes and a product week 7 days later, S is 336 and a DEBUT of 90
  // gives 336 + 3 = 339. The division drops the remainder, so 89 gives 338. When L is 0 the field
  // is not read, which also avoids dividing by zero.
  const Int64 Debut = L > 0 ? S + LireEntierKrT(AFichier, u"DEBUT") / L : S;
  const Int64 Fin = L > 0 ? S + LireEntierKrT(AFichier, u"FIN") / L : S;
  // The places are computed on 64 bits and held to the limits of Integer, since a far-off calendar
  // date would otherwise wrap in the cast.
  auto Borne = [](Int64 V) {
    return static_cast<Integer>(std::clamp<Int64>(V, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
  };
  A.PlaceDebut = Borne(Debut);
  A.PlaceFin = Borne(Fin);

  if (AFichier.ChampExiste(u"MATIERE")) {
    A.IdentMatiereRemplacantKrt = LireEntierKrT(AFichier, u"MATIERE");
    if (T->XiMatiereKrT && A.IdentMatiereRemplacantKrt > 0)
      if (const Cardinal N = NumeroKrTDIdent(*T->XiMatiereKrT, static_cast<Cardinal>(A.IdentMatiereRemplacantKrt))) {
        // A row with a label gives its base subject; a row without one clears both identifiers.
        // When no row is found, the product identifier stays and the base one remains 0.
        const TypeMatiereKrT M = T->XiMatiereKrT->Lire(N);
        if (!M.LibelleKrT.empty())
          A.IdentMatiereRemplacantVLT = static_cast<Integer>(M.IdentMatiereVLT);
        else
          A.IdentMatiereRemplacantKrt = A.IdentMatiereRemplacantVLT = 0;
      }
  }
  if (AFichier.ChampExiste(u"REMPLACANT")) {
    const Integer R = LireEntierKrT(AFichier, u"REMPLACANT");
    // -1 and -2 are not identifiers: they go unchanged into both members, without a search. Other
    // values up to 0 leave both at 0.
    if (R == -1 || R == -2) {
      A.IdentProfRemplacantKrt = A.IdentProfRemplacantVLT = R;
    } else if (R > 0) {
      A.IdentProfRemplacantKrt = R;
      if (T->XiProfesseurKrT)
        if (const Cardinal N = NumeroKrTDIdent(*T->XiProfesseurKrT, static_cast<Cardinal>(R)))
          A.IdentProfRemplacantVLT = static_cast<Integer>(T->XiProfesseurKrT->Lire(N).IdentProfesseurVLT);
    }
  }
  T->XiAbsenceRessourceKrT->Creer(A);
  return 0;
}

// The size is repeated in the header's extern declaration, so adding a reader means changing both.
// Each entry instantiates ActionLecteurKrT for its reader, which turns dBASE errors into
// ELectureKrT.
const TypeLecteurDeFichierKrT LecteursProfesseursKrT[5] = {
    {u"KRT_INSPECTEUR.DBF", &ActionLecteurKrT<&LireInspecteursKrT>},
    {u"KRT_PROFESSEUR.DBF", &ActionLecteurKrT<&LireProfesseursKrT>},
    {u"KRT_AUTHENTIFIANT.DBF", &ActionLecteurKrT<&LireAuthentifiantsKrT>},
    {u"KRT_MOTIFDABSENCE.DBF", &ActionLecteurKrT<&LireMotifsAbsenceKrT>},
    {u"KRT_ABSENCE.DBF", &ActionLecteurKrT<&LireAbsencesKrT>},
};

}  // namespace qv
