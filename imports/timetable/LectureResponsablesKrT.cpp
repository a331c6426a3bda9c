/*
 * Turns the guardian tables of a KRT export into base guardians and student–guardian relations.
 * Guardian records are first held in an import table, with the ident of a matching base guardian
 * when one is found. The readers of student links then look up the student and guardian lines by
 * ident and have TraiterResponsableKrT write the guardian, so student and guardian tables must be
 * read first. One link table has a line per relation, stored and applied by
 * AffecterResponsablesElevesKrT once gathered; the other carries both guardians in one record and
 * is applied at once. For a student staged by the matcher no guardian or relation is written to
 * the base here: the data goes to the run's student-import data.
 */
#include "imports/timetable/LectureResponsablesKrT.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/Chaines.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/LectureElevesKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/people/VltResponsable.h"
#include "school/services/people/DetailsResponsablesEleve.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

namespace {

// Older tables lack some columns, so an absent field reads as 0, the same value as an empty ident.
// Callers that must tell the two apart test ChampExiste themselves.
Cardinal EntierFacultatif(TFichierDBase& AFichier, const String& AChamp) {
  return AFichier.ChampExiste(AChamp) ? EntierKrT(AFichier, AChamp) : 0;
}
String ChaineFacultative(TFichierDBase& AFichier, const String& AChamp) {
  return AFichier.ChampExiste(AChamp) ? AFichier.LireChaine(AChamp) : String();
}
// A consent: the field's value non-zero, or ASansChamp when the table does not have it.
bool Accord(TFichierDBase& AFichier, const String& AChamp, bool ASansChamp) {
  return AFichier.ChampExiste(AChamp) ? AFichier.LireNombre(AChamp) != 0 : ASansChamp;
}

// The base civility of the product's civility of that ident; 0 when none.
Cardinal CiviliteBase(const TTablesKrT& ATables, Cardinal AIdentCiviliteKrT) {
  // Goes from the product's ident to its line, from that line to the ident of the base civility,
  // and from there to the civility's number. A break at any step gives 0.
  if (AIdentCiviliteKrT == 0 || !ATables.XiCiviliteKrT) return 0;
  const Cardinal N = ATables.XiCiviliteKrT->NumeroDeIdent(AIdentCiviliteKrT);
  if (N == 0) return 0;
  const TXiCivilite* Civilites = TableCourante<TXiCivilite>();
  return Civilites ? Civilites->NumeroDeIdent(ATables.XiCiviliteKrT->Lire(N).IdentCiviliteVLT) : 0;
}

// The base guardian of those names and address line, of that civility first; its ident, 0 when
// none.
Cardinal ResponsableBase(const TypeResponsableKrT& AResponsable, Cardinal ACivilite) {
  const TXiResponsable* Responsables = TableCourante<TXiResponsable>();
  if (!Responsables) return 0;
  Cardinal N = Responsables->GetNumeroParNomPrenomsCiviliteAdresse(AResponsable.Nom, AResponsable.Prenoms,
                                                                   AResponsable.Adresse1, ACivilite, false);
  if (N == 0)
    for (const Cardinal C : Responsables->GetListeNumerosParNomPrenoms(AResponsable.Nom, AResponsable.Prenoms, false))
      if (Responsables->GetAdresse1(C) == AResponsable.Adresse1) {
        N = C;
        break;
      }
  return N != 0 ? Responsables->IdentDeNumero(N) : 0;
}

}  // namespace

// Reads one record into the import's guardian table and writes nothing to the base. Fields that
// not every export has go through the optional helpers; the others are read directly, so the table
// is expected to have them.
Integer LireResponsablesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiResponsableKrT) return 0;
  TypeResponsableKrT R{};
  R.IdentKrT = EntierKrT(AFichier, u"IDENT");
  R.IdentCiviliteKrT = EntierKrT(AFichier, u"ICIVILIT");
  R.Nom = AFichier.LireChaine(u"NOM");
  R.Prenoms = AFichier.LireChaine(u"PRENOMS");
  R.Adresse1 = AFichier.LireChaine(u"ADRESSE1");
  R.Adresse2 = AFichier.LireChaine(u"ADRESSE2");
  R.Adresse3 = ChaineFacultative(AFichier, u"ADRESSE3");
  R.Adresse4 = ChaineFacultative(AFichier, u"ADRESSE4");
  R.CodePostal = AFichier.LireChaine(u"CODEPOST");
  R.IdentVilleKrT = EntierKrT(AFichier, u"IVILLE");
  R.IdentPaysKrt = EntierFacultatif(AFichier, u"IPAYS");
  R.IdentDepartementKrT = EntierFacultatif(AFichier, u"IDEPT");
  R.IdentSituationKrT = EntierFacultatif(AFichier, u"SITUATION");
  R.IdentProfessionKrT = EntierFacultatif(AFichier, u"PROFESSION");
  R.EMail = AFichier.LireChaine(u"EMAIL");
  // Without an address there is no consent to record, whatever EMAILAUT says. With one, a table
  // lacking the column counts as consenting.
  R.EMailAutorise = !R.EMail.empty() && Accord(AFichier, u"EMAILAUT", true);
  R.CourrierAutorise = Accord(AFichier, u"COURRIEAUT", true);
  R.DestinataireInfosGenerales = Accord(AFichier, u"INFOGENE", true);
  R.SiteInternet = String(Trim(ChaineFacultative(AFichier, u"SITEINTER")));
  R.Telephone = AFichier.LireChaine(u"TELEPHON");
  R.TelephonePortable.Indicatif = ChaineFacultative(AFichier, u"INDPORT");
  R.TelephonePortable.Numero = AFichier.LireChaine(u"PORTABLE");
  // The SMS value is read only beside a mobile number; otherwise it keeps the zero given by the
  // initialisation of R.
  if (!R.TelephonePortable.Numero.empty()) R.SMSAutorise = EntierFacultatif(AFichier, u"SMSEnvoye");
  R.TelephoneBureau = ChaineFacultative(AFichier, u"TELBUR");
  R.NbEnfantsACharge = EntierFacultatif(AFichier, u"NBENFCH");
  R.NbEnfants2ndDeg = EntierFacultatif(AFichier, u"NBENF2D");
  R.AdressePrivee = EntierFacultatif(AFichier, u"ADRPRIVEE") != 0;
  R.EstDelegue = EntierFacultatif(AFichier, u"DELEGUE") != 0;
  R.IdentAuthentifiantKrT = EntierFacultatif(AFichier, u"IAUTH");
  R.IdentAuthentifiantENTKrT = EntierFacultatif(AFichier, u"IAUTHENT");
  R.IdentAuthentifiantCASKrT = EntierFacultatif(AFichier, u"IAUTHCAS");
  // 4294967295 (and anything that does not fit) is no private number.
  if (AFichier.ChampExiste(u"IDPRV")) {
    // The third argument is the value given back when the field cannot be used, so the test below
    // leaves IdPrv at its type's default instead of storing the marker.
    const Cardinal IdPrv = EntierKrT(AFichier, u"IDPRV", 4294967295u);
    if (IdPrv < 4294967295u) R.IdPrv = IdPrv;
  }
  // Raised by TraiterResponsableKrT after a successful write, so that a guardian shared by several
  // students is written once in the run.
  R.ResponsableTraite = false;
  // Done last because the search uses the names, address and civility read above. A 0 here is not
  // final: TraiterResponsableKrT searches again once the student is known.
  R.IdentVLT = ResponsableBase(R, CiviliteBase(*T, R.IdentCiviliteKrT));
  T->XiResponsableKrT->Creer(R);
  return 0;
}

namespace {

bool KrTAuMoins(Cardinal AAnnee) { return TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(AAnnee); }
// False without a reading context, in which case the consents are left as the base record has
// them.
bool ImportConstructionKrT() { return ContexteLectureKrT && ContexteLectureKrT->Genre == cGenreImportConstructionKRT; }

// The base article of the identifier a correspondence table gives; 0 when none.
template <class TTable>
Cardinal NumeroCorrespondant(const std::unique_ptr<TXiCorrespondanceKrT_VLT>& ACorrespondance, Cardinal AIdentKrT) {
  // Converts the product's ident to a base ident, then to the number the base records refer to. An
  // ident that is 0 or has no correspondence gives 0, which a caller assigning the result directly
  // writes as "none".
  const TTable* Table = TableCourante<TTable>();
  const Cardinal Ident = ACorrespondance && AIdentKrT != 0 ? ACorrespondance->IdentVLT(AIdentKrT) : 0;
  return Table && Ident != 0 ? Table->NumeroDeIdent(Ident) : 0;
}

// The base guardian and his address filled from the import's record.
void RemplirResponsableKrT(const TTablesKrT& T, const TypeResponsableKrT& AImport, bool ANouveau, TypeResponsable& AResponsable,
                           TypeCoordonnees& AAdresse) {
  // The names are set only on creation; an existing guardian keeps the base's spelling of them.
  if (ANouveau) {
    AResponsable.Nom = AImport.Nom;
    AResponsable.Prenoms = AImport.Prenoms;
    AAdresse.Adresse1 = AImport.Adresse1;
  }
  const Cardinal Civilite = CiviliteBase(T, AImport.IdentCiviliteKrT);
  // An import without a known civility never erases the one in the base: with base civility 3 and
  // import 0, the block is skipped.
  if (AResponsable.NumeroCivilite == 0 || Civilite != 0) {
    const TXiCivilite* Civilites = TableCourante<TXiCivilite>();
    // For exports before 2012 a civility already set is replaced only if both the old and the new
    // one are modifiable. From 2012, or when the guardian has none yet, the import's is taken
    // directly.
    const bool Changeable = KrTAuMoins(2012) || AResponsable.NumeroCivilite == 0 ||
                            (Civilites && const_cast<TXiCivilite*>(Civilites)->EstModifiable(AResponsable.NumeroCivilite) &&
                             const_cast<TXiCivilite*>(Civilites)->EstModifiable(Civilite));
    if (Changeable) AResponsable.NumeroCivilite = Civilite;
  }
  // The main address is replaced as a whole, even by empty lines, so that parts of an old and a
  // new address are not mixed. The contact fields further down are different: an empty import
  // value leaves them alone.
  AAdresse.Adresse1 = AImport.Adresse1;
  AAdresse.Adresse2 = AImport.Adresse2;
  AAdresse.CodePostal = AImport.CodePostal;
  AAdresse.NumeroVille = NumeroCorrespondant<TXiVille>(T.XiCorrespondanceVilleKrT, AImport.IdentVilleKrT);
  // The version tests protect the base: an older export is not relied on for these fields, and
  // copying its zero or empty values would wipe what the base holds.
  if (KrTAuMoins(2010))
    AAdresse.NumeroDepartement = NumeroCorrespondant<TXiDepartement>(T.XiCorrespondanceDepartementKrT, AImport.IdentDepartementKrT);
  if (KrTAuMoins(2007) || TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeZQAnnee(2010)) {
    AAdresse.Adresse3 = AImport.Adresse3;
    AAdresse.Adresse4 = AImport.Adresse4;
    AAdresse.NumeroPays = NumeroCorrespondant<TXiPays>(T.XiCorrespondancePaysKrT, AImport.IdentPaysKrt);
  }
  if (KrTAuMoins(2008)) {
    AAdresse.AdressePrivee = AImport.AdressePrivee;
    AResponsable.NbEnfantsACharge = AImport.NbEnfantsACharge;
    AResponsable.NbEnfantsSecondDegre = AImport.NbEnfants2ndDeg;
  }
  if (!AImport.EMail.empty()) AAdresse.Email = AImport.EMail;
  // Consents are taken only when a base is being built; an update leaves those already recorded.
  // Before 2010 the export's values are not used and consent is set to true.
  if (ImportConstructionKrT()) {
    AAdresse.EmailAutorise = KrTAuMoins(2010) ? AImport.EMailAutorise : true;
    AAdresse.CourrierPapierAutorise = KrTAuMoins(2010) ? AImport.CourrierAutorise : true;
  }
  if (!AImport.Telephone.empty()) AAdresse.TelephoneFixe = AImport.Telephone;
  if (!AImport.TelephoneBureau.empty()) AAdresse.AutreTelephone = AImport.TelephoneBureau;
  if (!AImport.TelephonePortable.Numero.empty()) {
    AAdresse.TelephonePortable.Numero = AImport.TelephonePortable.Numero;
    // The permission can be turned on here but not off: one already given in the base stays, and
    // only an import value of exactly 1 grants it.
    if (!AAdresse.SMSAutorise) AAdresse.SMSAutorise = AImport.SMSAutorise == 1;
    if (KrTAuMoins(2010) && !AImport.TelephonePortable.Indicatif.empty())
      AAdresse.TelephonePortable.Indicatif = AImport.TelephonePortable.Indicatif;
  }
  // An ident of 0 leaves the base's situation as it is, but a non-zero ident without a
  // correspondence sets it to 0. The profession follows the same rule.
  if (AImport.IdentSituationKrT != 0)
    AResponsable.NumeroSituation = NumeroCorrespondant<TXiSituation>(T.XiCorrespondanceSituationKrT, AImport.IdentSituationKrT);
  if (AImport.IdentProfessionKrT != 0)
    AResponsable.NumeroProfession =
        NumeroCorrespondant<TXiProfession>(T.XiCorrespondanceProfessionKrT, AImport.IdentProfessionKrT);
  if (KrTAuMoins(2010)) {
    if (!AImport.SiteInternet.empty()) AAdresse.SiteInternet = AImport.SiteInternet;
    AResponsable.EstDelegue = AImport.EstDelegue;
  }
  if (ImportConstructionKrT()) AResponsable.DestinataireInfosGenerales = KrTAuMoins(2010) ? AImport.DestinataireInfosGenerales : true;
}

// The guardian of that student of those names and civility; 0 when none.
Cardinal ResponsableDeEleve(const TXiResponsable& AResponsables, Cardinal AEleve, const TypeResponsableKrT& AImport,
                            Cardinal ACivilite) {
  // Walks the whole relation table, keeping the lines of this student, and returns the first
  // guardian whose names and civility are equal. The address is not compared, so a guardian who
  // has moved is still found through his child.
  const TXiRelationEleveResponsable* Liens = TableCourante<TXiRelationEleveResponsable>();
  if (!Liens) return 0;
  TypeParcoursXi P;
  Liens->InitialiserParcours(P);
  TypeRelationEleveResponsable L;
  while (Liens->SuivantEtLire(P, L)) {
    if (L.NumeroEleve != AEleve) continue;
    TypeResponsable R;
    if (AResponsables.LireSiExiste(L.NumeroResponsable, R) && R.Nom == AImport.Nom && R.Prenoms == AImport.Prenoms &&
        R.NumeroCivilite == ACivilite)
      return L.NumeroResponsable;
  }
  return 0;
}

// The base guardian of those names and address line 1; 0 when none.
Cardinal ResponsableParNomsEtAdresse(const TXiResponsable& AResponsables, const TypeResponsableKrT& AImport) {
  // The civility plays no part here; when several guardians match, the first in the list is
  // returned.
  for (const Cardinal C : AResponsables.GetListeNumerosParNomPrenoms(AImport.Nom, AImport.Prenoms, false))
    if (AResponsables.GetAdresse1(C) == AImport.Adresse1) return C;
  return 0;
}

// Looks the line up through the ident index with a key in which only IdentKrT is filled. An ident
// of 0 means no guardian and is not searched, so it cannot match a line whose ident is 0.
Cardinal LigneResponsableKrT(const TXiResponsableKrT& ATable, Cardinal AIdentKrT) {
  TypeResponsableKrT Cle{};
  Cle.IdentKrT = AIdentKrT;
  return AIdentKrT != 0 ? ATable.NumeroDeCle(ATable.FIndexIdentKrT, Cle) : 0;
}

// The import's student line of that identifier, read; 0 when none.
Cardinal LigneEleveKrT(const TXiEleveKrT& ATable, Cardinal AIdentKrT, TypeEleveKrT& ALigne) {
  // ALigne is meaningful only when the result is not 0; callers test the result before using it.
  if (AIdentKrT == 0) return 0;
  for (const Cardinal N : ATable.ListeNumerosDeChamp(ATable.FIndexIdentKrT, &TypeEleveKrT::IdentKrT, AIdentKrT))
    if (ATable.LireSiExiste(N, ALigne) && ALigne.IdentKrT == AIdentKrT) return N;
  return 0;
}

// A base guardian of a student staged by the matcher handed to the run's student-import data,
// which links them once the matching is confirmed (nothing without that data or guardian).
void ConfierResponsableEleveStageKrT(Cardinal AEleve, Cardinal AResponsable, const TypeResponsable& AFiche,
                                     const TypeCoordonnees& AAdresse, bool ATraite, Cardinal ARang, Cardinal ALien) {
  // Identites may be missing: both identifiers are then passed on zero-initialised rather than the
  // guardian being dropped.
  TImportDataEleves* Donnees = ContexteLectureKrT ? ContexteLectureKrT->DonneesElevesStages : nullptr;
  TXiAuthentifiant* Identites = TableCourante<TXiAuthentifiant>();
  if (!Donnees || AResponsable == 0) return;
  TypeAuthentifiant Identite{}, IdentiteENT{};
  if (Identites) {
    Identites->InitialiserAuthentifiant(GAut_Dorvan, GConnex_Resp, Identite);
    Identites->InitialiserAuthentifiantENT(GConnex_Resp, IdentiteENT);
  }
  Donnees->AjouterResponsableKRTALEleve(AEleve, AResponsable, AFiche, AAdresse, Identite, IdentiteENT, ARang, ALien, ATraite);
}

}  // namespace

// For callers that need only the guardian's number; the record, address and "already written" flag
// are discarded.
Cardinal TraiterResponsableKrT(Cardinal ANumeroEleve, bool AStage, Cardinal ANumeroLigne) {
  TypeResponsable R;
  TypeCoordonnees A;
  bool Traite = false;
  return TraiterResponsableKrT(ANumeroEleve, AStage, ANumeroLigne, R, A, Traite);
}

// Finds or creates the base guardian of an import line and returns his number, 0 when there is
// none. AResponsable and AAdresse come back filled even when nothing is written, which the staged
// path relies on. ATraite is true only if an earlier call in the run had already written him. They
// are left unfilled by the early returns, when a table or the line is missing.
Cardinal TraiterResponsableKrT(Cardinal ANumeroEleve, bool AStage, Cardinal ANumeroLigne, TypeResponsable& AResponsable,
                               TypeCoordonnees& AAdresse, bool& ATraite) {
  ATraite = false;
  TTablesKrT* T = TablesLectureKrT();
  TXiResponsable* Responsables = TableCourante<TXiResponsable>();
  TXiCoordonnees* Adresses = TableCourante<TXiCoordonnees>();
  if (!T || !T->XiResponsableKrT || !Responsables || !Adresses) return 0;
  TXiResponsableKrT& Lignes = *T->XiResponsableKrT;
  TypeResponsableKrT I;
  if (!Lignes.LireSiExiste(ANumeroLigne, I)) return 0;
  // 1. The guardian of the student's names.
  if (ANumeroEleve != 0 && I.IdentVLT == 0) {
    const Cardinal Civilite = CiviliteBase(*T, I.IdentCiviliteKrT);
    const Cardinal G1 = ResponsableParNomsEtAdresse(*Responsables, I);
    const Cardinal G2 = ResponsableDeEleve(*Responsables, ANumeroEleve, I, Civilite);
    // Without first names a surname and address can fit several people in a household, so with a
    // known civility the student's own guardian comes first. Otherwise the address match does.
    // With G1 = 12 and G2 = 7, empty first names and a known civility give 7; with first names the
    // answer is 12. Either way the other candidate serves when the preferred one is 0.
    const Cardinal G = I.Prenoms.empty() && Civilite != 0 ? (G2 != 0 ? G2 : G1) : (G1 != 0 ? G1 : G2);
    if (G != 0) {
      // Stored in the line at once, so the next student linked to it goes straight to the same
      // guardian.
      I.IdentVLT = Responsables->IdentDeNumero(G);
      Lignes.Modifier(ANumeroLigne, I);
    }
  }
  // The ident may no longer lead to a guardian; the number is then 0 and the line is handled as a
  // new one.
  Cardinal Numero = I.IdentVLT != 0 ? Responsables->NumeroDeIdent(I.IdentVLT) : 0;
  TypeResponsable& R = AResponsable;
  TypeCoordonnees& A = AAdresse;
  // 2. Written already during this run: his record and address as the base holds them.
  if (I.ResponsableTraite) {
    // Typically a second child of the same guardian: filling and writing him again is skipped, and
    // only his number and stored data are needed for the relation.
    ATraite = true;
    if (Numero == 0 || !Responsables->LireSiExiste(Numero, R)) Responsables->InitialiserContenu(R);
    if (R.NumeroCoordonnees == 0 || !Adresses->LireSiExiste(R.NumeroCoordonnees, A)) Adresses->InitialiserContenu(A);
    return Numero;
  }
  // 3.
  const bool Nouveau = Numero == 0 || !Responsables->LireSiExiste(Numero, R);
  if (Nouveau) {
    Responsables->InitialiserContenu(R);
    Adresses->InitialiserContenu(A);
  } else if (R.NumeroCoordonnees == 0 || !Adresses->LireSiExiste(R.NumeroCoordonnees, A)) {
    Adresses->InitialiserContenu(A);
  }
  RemplirResponsableKrT(*T, I, Nouveau, R, A);
  // Must come before any write: the matching of a staged student is not yet confirmed. A guardian
  // who is not in the base therefore gives 0 here, with his data in the output arguments.
  if (AStage) return Nouveau ? 0 : Numero;
  bool Ecrit = false;
  if (Nouveau) {
    Cardinal Cree = 0;
    Ecrit = CreerResponsableParService(R, A, Cree) && Cree != 0;
    if (Ecrit) {
      Numero = Cree;
      I.IdentVLT = Responsables->IdentDeNumero(Cree);
    }
  } else {
    // A refused change still returns the existing number further down, so the student can be
    // linked even though the guardian was not updated.
    Ecrit = AppelGarde(&GetServiceResponsable,
                       [&](IServiceResponsable& S) { S.ModifierSurModeleAvecCoordonnees(Numero, R, A); });
  }
  if (!Ecrit) return Nouveau ? 0 : Numero;
  // Set only after a successful write; after a failure the line stays unmarked and the next
  // relation naming it tries again.
  I.ResponsableTraite = true;
  Lignes.Modifier(ANumeroLigne, I);
  TypeResponsable Base;
  // The base record is read again after the write, so the test bears on the number it now holds.
  // An import number up to 99999 replaces only one above 99999: import 1234 over base 4294967295
  // writes 1234, while base 57 is kept.
  if (I.IdPrv <= 99999 && Responsables->LireSiExiste(Numero, Base) && Base.IdPrv > 99999) ModifierIdPrvResponsable(Numero, I.IdPrv);
  return Numero;
}

// Handles one student–guardian line. A record whose student is not in the import's student table,
// or no longer in the base, is passed over. The guardian is written here, but the relation is only
// stored, since ranks 1 and 2 of a student are assigned together at the end.
Integer LireRelationsEleveResponsableKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  if (!T || !T->XiEleveKrT || !T->XiResponsableKrT || !T->XiRelationEleveResponsableDKrt || !Eleves) return 0;
  // 1.
  TypeEleveKrT E;
  if (LigneEleveKrT(*T->XiEleveKrT, EntierKrT(AFichier, u"IELEVE"), E) == 0 || E.NumEleveVLT == 0) return 0;
  TypeEleve Base;
  if (!Eleves->LireSiExiste(E.NumEleveVLT, Base)) return 0;
  // 2.
  Cardinal Lien = 0;
  if (AFichier.ChampExiste(u"ILIEN"))
    if (const Cardinal L = EntierKrT(AFichier, u"ILIEN"); L != 0)
      Lien = NumeroCorrespondant<TXiLienParente>(T->XiCorrespondanceLienParenteKrT, L);
  // A missing, zero or negative LEGAL counts as rank 1. Ranks above 2 are stored too, but
  // AffecterResponsablesElevesKrT uses only 1 and 2.
  Cardinal Rang = 1;
  if (AFichier.ChampExiste(u"LEGAL") && AFichier.LireNombre(u"LEGAL") > 0) Rang = EntierKrT(AFichier, u"LEGAL");
  // 3.
  const bool Stage = E.NumEleveCorrespondance != 0;
  const Cardinal Ligne = LigneResponsableKrT(*T->XiResponsableKrT, EntierKrT(AFichier, u"IRESP"));
  TypeResponsable Fiche;
  TypeCoordonnees Adresse;
  bool Traite = false;
  const Cardinal Responsable = Ligne != 0 ? TraiterResponsableKrT(E.NumEleveVLT, Stage, Ligne, Fiche, Adresse, Traite) : 0;
  // 4. A staged student's guardians go with the matcher's data.
  if (Stage) {
    ConfierResponsableEleveStageKrT(E.NumEleveVLT, Responsable, Fiche, Adresse, Traite, Rang, Lien);
    return 0;
  }
  // 5.
  TypeRelationEleveResponsableDKrt R{};
  R.NumeroEleveVLT = E.NumEleveVLT;
  R.NumeroResponsableVLT = Responsable;
  R.ResponsableLegal = Rang;
  R.NumeroLienParenteVLT = Lien;
  // Minus one means the export does not say, so the flag of the relation is left alone later; 0
  // and 1 are real answers.
  R.DestinataireInfosEleve = -1;
  if (ImportConstructionKrT() && KrTAuMoins(2010) && AFichier.ChampExiste(u"INFOELE"))
    R.DestinataireInfosEleve = AFichier.LireNombre(u"INFOELE") != 0 ? 1 : 0;
  T->XiRelationEleveResponsableDKrt->Creer(R);
  return 0;
}

Integer LireRelationsEleveResponsableMAJKrT(TFichierDBase& AFichier) {
  // In an update the relations are followed only if the run also includes one of the two student
  // readings, which supply the student lines the reader looks up.
  if (ContexteLectureKrT &&
      (ContexteLectureKrT->Contient(I_KRT_Eleve) || ContexteLectureKrT->Contient(I_KRT_MAJEleve)))
    LireRelationsEleveResponsableKrT(AFichier);
  return 0;
}


// Applies the relations stored by LireRelationsEleveResponsableKrT, student by student, so it must
// run after the last of them is read. It answers true even when a table is missing and nothing is
// done.
bool AffecterResponsablesElevesKrT() {
  TTablesKrT* T = TablesLectureKrT();
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TXiRelationEleveResponsable* Liens = TableCourante<TXiRelationEleveResponsable>();
  if (!T || !T->XiRelationEleveResponsableDKrt || !Base || !Liens) return true;
  std::map<Cardinal, std::map<Cardinal, TypeRelationEleveResponsableDKrt>> ParEleve;
  TypeParcoursXi P;
  T->XiRelationEleveResponsableDKrt->InitialiserParcours(P);
  TypeRelationEleveResponsableDKrt L;
  // Grouping brings a student's two ranks together. try_emplace keeps the first line of a rank: if
  // student 40 has two lines of rank 1, the second is ignored.
  while (T->XiRelationEleveResponsableDKrt->SuivantEtLire(P, L))
    if (L.ResponsableLegal == 1 || L.ResponsableLegal == 2) ParEleve[L.NumeroEleveVLT].try_emplace(L.ResponsableLegal, L);
  for (const auto& Paire : ParEleve) {
    const Cardinal Eleve = Paire.first;
    const auto& Rangs = Paire.second;
    TGestionImportResponsablesDEleve Gestion(Eleve, Base);
    const auto Responsable = [&](Cardinal ARang) {
      const auto I = Rangs.find(ARang);
      return I != Rangs.end() ? I->second.NumeroResponsableVLT : 0;
    };
    // Both ranks go in one call, with 0 for a rank that has no line.
    Gestion.AffecteLesNouveauxResponsables(Responsable(1), Responsable(2));
    for (const auto& [Rang, Ligne] : Rangs) {
      if (Ligne.NumeroResponsableVLT == 0) continue;
      // Looked up only after the assignment above, which settles who holds each rank; the details
      // below are written on the relation now at that rank.
      const Cardinal Relation = Liens->GetNumeroRelationParRang(Eleve, Rang);
      if (Relation == 0) continue;
      if (Ligne.DestinataireInfosEleve >= 0) ModifierDestinataireInfosEleveRelation(Relation, Ligne.DestinataireInfosEleve == 1);
      // A kinship of 0 is not written, so an unknown one does not erase the relation's current
      // value.
      if (Ligne.NumeroLienParenteVLT != 0) ModifierLienParenteRelationEleveResponsable(Relation, Ligne.NumeroLienParenteVLT);
    }
    // Comes last, once the relations and their information flags are in place.
    Gestion.InitialiseDestinataireBulletinEtInfosEleve();
  }
  return true;
}

namespace {

// A kinship field: -1 when absent or 0, else the base kinship (0 when none).
Integer LienFacultatif(TFichierDBase& AFichier, const TTablesKrT& T, const String& AChamp) {
  // The sign separates two cases for the caller: -1 leaves the relation's kinship untouched, while
  // 0, a given ident without correspondence, is written.
  if (!AFichier.ChampExiste(AChamp)) return -1;
  const Cardinal L = EntierKrT(AFichier, AChamp);
  return L == 0 ? -1 : static_cast<Integer>(NumeroCorrespondant<TXiLienParente>(T.XiCorrespondanceLienParenteKrT, L));
}

bool ElevesChoisis() {
  return ContexteLectureKrT &&
         (ContexteLectureKrT->Contient(I_KRT_Eleve) || ContexteLectureKrT->Contient(I_KRT_MAJEleve));
}

}  // namespace

// Reads a record naming up to two guardians of one student and applies it immediately, as both
// ranks are already at hand. Guardians are written first, then assigned to their ranks, then the
// relations receive their details.
Integer LireResponsablesEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  TBaseXiDor* BaseXi = BaseXiDorHelpers();
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  const TXiRelationEleveResponsable* Liens = TableCourante<TXiRelationEleveResponsable>();
  if (!T || !T->XiEleveKrT || !T->XiResponsableKrT || !Eleves || !Liens || !BaseXi) return 0;
  TypeEleveKrT E;
  if (LigneEleveKrT(*T->XiEleveKrT, EntierKrT(AFichier, u"IELEVE"), E) == 0 || E.NumEleveVLT == 0) return 0;
  TypeEleve Base;
  if (!Eleves->LireSiExiste(E.NumEleveVLT, Base)) return 0;
  const Integer Lien[2] = {LienFacultatif(AFichier, *T, u"ILIEN1"), LienFacultatif(AFichier, *T, u"ILIEN2")};
  const bool Stage = E.NumEleveCorrespondance != 0;
  Cardinal Responsable[2] = {0, 0};
  // The index gives both field and rank: I = 0 reads IRESP1 for rank 1, I = 1 reads IRESP2 for
  // rank 2. A guardian without an import line stays 0.
  for (Integer I = 0; I < 2; ++I)
    if (const Cardinal Ligne = LigneResponsableKrT(*T->XiResponsableKrT, EntierKrT(AFichier, u"IRESP" + IntToStr(I + 1)));
        Ligne != 0) {
      TypeResponsable Fiche;
      TypeCoordonnees Adresse;
      bool Traite = false;
      Responsable[I] = TraiterResponsableKrT(E.NumEleveVLT, Stage, Ligne, Fiche, Adresse, Traite);
      // A staged student's guardians go with the matcher's data, each with its rank.
      if (Stage)
        ConfierResponsableEleveStageKrT(E.NumEleveVLT, Responsable[I], Fiche, Adresse, Traite, Cardinal(I + 1),
                                        static_cast<Cardinal>(std::max<Integer>(Lien[I], 0)));
    }
  // The relations of a staged student are left to the confirmation of the matching.
  if (Stage) return 0;
  TGestionImportResponsablesDEleve Gestion(E.NumEleveVLT, BaseXi);
  Gestion.AffecteLesNouveauxResponsables(Responsable[0], Responsable[1]);
  for (Cardinal Rang = 1; Rang <= 2; ++Rang) {
    // The relation is fetched again by rank because the assignment may have changed it; the
    // guardian updated below is the one it holds now, not necessarily Responsable[Rang - 1].
    const Cardinal Relation = Liens->GetNumeroRelationParRang(E.NumEleveVLT, Rang);
    TypeRelationEleveResponsable R;
    if (Relation == 0 || !Liens->LireSiExiste(Relation, R) || R.NumeroResponsable == 0) continue;
    // Before 2008 the numbers of children come from this student record and go to the guardian of
    // each rank; from 2008 RemplirResponsableKrT takes two of them from the guardian's own record.
    // Only positive values are written, so an empty field does not clear a count.
    if (!KrTAuMoins(2008))
      for (const auto& [Champ, Modifier] :
           {std::pair{u"NBENFCH", &ModifierNbEnfantsAChargeResponsable}, std::pair{u"NBENF2D", &ModifierNbEnfantsSecondDegreResponsable},
            std::pair{u"NBENFET", &ModifierNbEnfantsEtablissementResponsable}})
        if (AFichier.ChampExiste(Champ) && AFichier.LireNombre(Champ) > 0) Modifier(R.NumeroResponsable, EntierKrT(AFichier, Champ));
    const String Infos = u"INFOELE" + IntToStr(Rang);
    if (ImportConstructionKrT() && KrTAuMoins(2010) && AFichier.ChampExiste(Infos))
      ModifierDestinataireInfosEleveRelation(Relation, AFichier.LireNombre(Infos) != 0);
    // Rang starts at 1 and the array at 0, so rank 2 uses Lien[1], read from ILIEN2.
    if (Lien[Rang - 1] >= 0) ModifierLienParenteRelationEleveResponsable(Relation, static_cast<Cardinal>(Lien[Rang - 1]));
  }
  Gestion.InitialiseDestinataireBulletinEtInfosEleve();
  return 0;
}

Integer LireResponsablesEleveMAJKrT(TFichierDBase& AFichier) {
  if (ElevesChoisis()) LireResponsablesEleveKrT(AFichier);
  return 0;
}

// Students and guardians stand before the two link tables, whose readers look both up by ident and
// skip a record whose student is not listed. Only KRT_RELATIONELEVERESPONSABLE.DBF has a closing
// step, because its reader stores relations instead of applying them; the lambda is there to drop
// the bool result.
const TypeLecteurEleveKrT LecteursElevesKrT[6] = {
    {u"KRT_ELEVE.DBF", &LireElevesKrT, nullptr, nullptr},
    {u"KRT_RELATIONGROUPEELEVE.DBF", &LireRelationsGroupeEleveKrT, &LireRelationsGroupeEleveKrT, nullptr},
    {u"KRT_MATIEREELEVE.DBF", &LireRelationsMatiereEleveKrT, &LireRelationsMatiereEleveKrT, nullptr},
    {u"KRT_RESPONSABLE.DBF", &LireResponsablesKrT, &LireResponsablesKrT, nullptr},
    {u"KRT_RELATIONELEVERESPONSABLE.DBF", &LireRelationsEleveResponsableKrT, &LireRelationsEleveResponsableMAJKrT,
     [] { AffecterResponsablesElevesKrT(); }},
    {u"KRT_RESPONSABLESELEVE.DBF", &LireResponsablesEleveKrT, &LireResponsablesEleveMAJKrT, nullptr},
};

}  // namespace qv
