/*
 * Turns the stored records of the older layouts into in-memory records, and joins the long texts
 * those bases kept in linked pieces. The type of the stored record picks a ConvertirNetEnXi
 * overload, and most overloads hand on to a template shared by the layouts of one table, where
 * compile-time tests on the fields bridge the differences. A conversion first clears the error and
 * resets the record it fills, then copies the texts, enumerations and references; what does not
 * fit is reported through AErreur. References become article numbers through the caller's
 * resolver, or stay as stored idents where the later reading needs them.
 * JoindreTextesChainesVLTAvant11 works on the whole in-memory table, so its pieces must all have
 * been read first.
 */
#include "school/stored/people/NetXiDorTypesAnciens.h"

#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "school/stored/core/TableVlt_TexteVltAvant1200.h"
#include "store/ExceptionsNet.h"

namespace qv {

// In these three messages %0 is the ident of the text whose chain is walked (in the last, of the
// piece itself) and %1 the ident where the walk stopped; the calls below pass the idents in that
// order.
QV_RESOURCESTRING(STexteSuivantIntrouvable, u"Texte %0:d : morceau suivant d'ident %1:d introuvable, texte gardé jusqu'au morceau précédent")
QV_RESOURCESTRING(STexteChaineEnBoucle, u"Texte %0:d : la chaîne de ses morceaux revient au morceau d'ident %1:d, coupée là")
QV_RESOURCESTRING(STexteBoucleSansDebut, u"Texte %0:d : morceau d'une chaîne en boucle sans début, gardé seul")

namespace {

// Gives the table's name for the unknown-reference message. The switch has no default, so a
// compiler that checks switches can point out an enumerator added without its name; a value
// outside the enumeration falls through to the empty name.
const char16_t* NomReference(TypeReferenceAncienne ATable) {
  switch (ATable) {
    case TypeReferenceAncienne::Departement: return u"Departement";
    case TypeReferenceAncienne::Pays: return u"Pays";
    case TypeReferenceAncienne::Etablissement: return u"Etablissement";
    case TypeReferenceAncienne::Professeur: return u"Professeur";
    case TypeReferenceAncienne::Eleve: return u"Eleve";
    case TypeReferenceAncienne::Zone: return u"Zone";
    case TypeReferenceAncienne::Classe: return u"Classe";
    case TypeReferenceAncienne::Groupe: return u"Groupe";
    case TypeReferenceAncienne::InternetInfosDiverses: return u"InternetInfosDiverses";
    case TypeReferenceAncienne::InternetEvenement: return u"InternetEvenement";
  }
  return u"";
}

// The number of the article of ident AIdent, 0 for ident 0; a failed lookup gives 0 and is
// reported (the first failure of the record is kept).
Cardinal Numero(TypeReferenceAncienne ATable, Cardinal AIdent, TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  // Tested before the resolver, so an optional reference left at 0 costs no lookup and raises no
  // error, even when no resolver was given.
  if (AIdent == 0) return 0;
  Cardinal Numero = 0;
  // A resolver that is not set counts as a failed lookup, so a nonzero ident is then reported. The
  // local hides the function of the same name, and whatever a failed lookup wrote in it is
  // dropped, since the failure path returns 0.
  if (AResolveur && AResolveur(ATable, AIdent, Numero)) return Numero;
  if (!AErreur) AErreur = NouvelleErreur(Texte(SIdentReferenceInconnu, {String(NomReference(ATable)), AIdent}));
  return 0;
}

// The same for a required reference: ident 0 is reported as well.
Cardinal NumeroObligatoire(TypeReferenceAncienne ATable, Cardinal AIdent, TRef<IErreur>& AErreur,
                           const TResolveurIdent& AResolveur) {
  // Only ident 0 is reported here, as the call below returns 0 for it without an error. A nonzero
  // ident that is unknown is reported by that call, so no case is reported twice.
  if (AIdent == 0 && !AErreur) AErreur = NouvelleErreur(Texte(SIdentReferenceInconnu, {String(NomReference(ATable)), AIdent}));
  return Numero(ATable, AIdent, AErreur, AResolveur);
}

// The value of an enumeration stored as 4 bytes; a value outside it gives the first value and is
// reported (the first failure of the record is kept), so the record is not loaded.
template <EnumerationDeclaree E>
E Enumeration(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  // The null pointer only carries the type E, to choose the right overload at compile time; it is
  // never read through.
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  // With a lowest value of 0, one unsigned comparison with the highest is a full range check. For
  // an enumeration of values 0 to 3, a stored 3 passes, while 4 gives the first value and an
  // error.
  static_assert(LBornes.Minimum == 0);
  if (AOrdinal <= static_cast<Cardinal>(LBornes.Maximum)) return static_cast<E>(AOrdinal);
  if (!AErreur) AErreur = NouvelleErreur(Texte(SValeurHorsEnumeration, {String(LBornes.Nom), AOrdinal}));
  return static_cast<E>(0);
}

// The fields of the same name copied, the texts too when the copy converts them; the idents
// resolved.
template <class TNetLieu>
void ConvertirLieu(const TNetLieu& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  // Emptied first because Numero and Enumeration write only into an empty error: one left from an
  // earlier record would hide this record's own and be taken for it.
  AErreur.Vider();
  AXi = TypeLieu{};
  CopierChampsNetEnXi(ANet, AXi, AErreur);
  // The stored record holds idents where the in-memory one holds numbers, under other names, so
  // the copy by name cannot fill these two. They come after the reset, which would wipe them, and
  // either may be 0.
  AXi.NumeroDepartement = Numero(TypeReferenceAncienne::Departement, ANet.IdentDepartement, AErreur, AResolveur);
  AXi.NumeroPays = Numero(TypeReferenceAncienne::Pays, ANet.IdentPays, AErreur, AResolveur);
}

// Shared by both stored forms of the establishment base. The parent reference is optional: an
// ident of 0 gives number 0 and no error.
template <class TNetEtablissement>
void ConvertirEtablissement(const TNetEtablissement& ANet, TypeEtablissementBase& AXi, TRef<IErreur>& AErreur,
                            const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeEtablissementBase{};
  CopierChampsNetEnXi(ANet, AXi, AErreur);
  // The two enumerations are set after the general copy, so the range-checked value is the one
  // that stays. If both are out of range, the error names the rank, which is converted first.
  AXi.Rang = Enumeration<TypeRangEtablissement>(ANet.Rang, AErreur);
  AXi.OrigineConstruction = Enumeration<TypeOrigineConstruction>(ANet.OrigineConstruction, AErreur);
  AXi.NumeroEtablissement = Numero(TypeReferenceAncienne::Etablissement, ANet.IdentEtablissement, AErreur, AResolveur);
}

// The genre as stored, unchecked.
template <class TNetFamille>
void ConvertirFamille(const TNetFamille& ANet, TypeFamilleGenerique& AXi, TRef<IErreur>& AErreur, Byte AMode,
                      const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  // In mode 2 the caller's record is left exactly as it was, neither reset nor filled; only the
  // error has been cleared. The test must therefore stay ahead of the reset.
  if (AMode == 2) return;
  AXi = TypeFamilleGenerique{};
  CopierChampsNetEnXi(ANet, AXi, AErreur);
  AXi.Genre = ANet.Genre;
  // The older layout keeps its label in a form that has to be turned into a string explicitly.
  // Being a compile-time test, it is dropped for the later layout, whose label is left to the
  // general copy.
  if constexpr (std::is_same_v<TNetFamille, TypeNetFamilleGeneriqueVLTAvant11_0_0>) AXi.Libelle = ANet.Libelle.EnChaine();
  AXi.NumeroProfesseur = Numero(TypeReferenceAncienne::Professeur, ANet.IdentProfesseur, AErreur, AResolveur);
}

// The text, its length checked, and the student, a required reference.
template <class TNetCommentaire>
void ConvertirCommentaireOrientation(const TNetCommentaire& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi,
                                     TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeCommentaireOrientationVltAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.Libelle = TexteCourtControle(ANet.Libelle, AErreur);
  // A comment without its student has no use, so ident 0 is an error here, unlike the department
  // or country of a place.
  AXi.NumeroEleve = NumeroObligatoire(TypeReferenceAncienne::Eleve, ANet.IdentEleve, AErreur, AResolveur);
}

// An establishment's texts, each checked against its room.
template <class TNet>
void ConvertirEtablissementAccueil(const TNet& ANet, TypeEtablissementAccueilAvantDorvan& AXi, TRef<IErreur>& AErreur,
                                   const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeEtablissementAccueilAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.Code = TexteCourtControle(ANet.Code, AErreur);
  AXi.Nom = TexteCourtControle(ANet.Nom, AErreur);
  AXi.Departement = TexteCourtControle(ANet.Departement, AErreur);
  AXi.Ville = TexteCourtControle(ANet.Ville, AErreur);
  // The zone is the only reference of this record, and an optional one. The department and town
  // are plain texts here, not idents to resolve.
  AXi.NumeroZone = Numero(TypeReferenceAncienne::Zone, ANet.IdentZone, AErreur, AResolveur);
}

// The record holds texts only besides its ident, so no resolver is asked for, and the overloads
// that call this leave theirs unnamed.
template <class TNet>
void ConvertirEtablissementEleve(const TNet& ANet, TypeEtablissementVltAvantDorvan& AXi, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  AXi = TypeEtablissementVltAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.Code = TexteCourtControle(ANet.Code, AErreur);
  AXi.Sigle = TexteCourtControle(ANet.Sigle, AErreur);
  AXi.Nom = TexteCourtControle(ANet.Nom, AErreur);
  AXi.Lieu = TexteCourtControle(ANet.Lieu, AErreur);
}

// A web audience: both references required.
void ConvertirPublicInternet(Cardinal AIdent, TypeReferenceAncienne AInformation, Cardinal AIdentInformation,
                             TypeReferenceAncienne APublic, Cardinal AIdentPublic, TypeInternetRelationPublicVltAvant11& AXi,
                             TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeInternetRelationPublicVltAvant11{};
  AXi.Ident = AIdent;
  // The information is resolved before the audience, and the first failure is kept: when both are
  // unknown, the error names the information, and both numbers are 0.
  AXi.NumeroInformation = NumeroObligatoire(AInformation, AIdentInformation, AErreur, AResolveur);
  AXi.NumeroPublic = NumeroObligatoire(APublic, AIdentPublic, AErreur, AResolveur);
}

// A membership: the resource and the student required, the dates as stored.
template <class TNet>
void ConvertirRelationEleve(const TNet& ANet, TypeReferenceAncienne ARessource, Cardinal AIdentRessource,
                            TypeRelationEleveVltAvantDorvan& AXi, TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeRelationEleveVltAvantDorvan{};
  AXi.Ident = ANet.Ident;
  // The resource's kind and ident are passed apart because the layouts name the field differently
  // (IdentClasse or IdentGroupe); the other fields read here have the same names in all five
  // layouts, which lets one template serve them.
  AXi.NumeroRessource = NumeroObligatoire(ARessource, AIdentRessource, AErreur, AResolveur);
  AXi.NumeroEleve = NumeroObligatoire(TypeReferenceAncienne::Eleve, ANet.IdentEleve, AErreur, AResolveur);
  AXi.DateDebut = ANet.DateDebut;
  AXi.DateFin = ANet.DateFin;
}

// The kind of a staff function below 11, which those bases did not store: none for a function
// the user may change, else from the built-in names compared exactly, any other "other".
TypeGenreFonctionAvantDorvan GenreFonctionAvant11(const String& ANom, bool AModifiable) {
  // Tested before the names: a function the user may change gives no kind even when it is called
  // "CPE", and only a built-in one goes on to the comparisons. A built-in "Proviseur" gives
  // FCT_Direction, while "proviseur" in small letters gives FCT_Autre.
  if (AModifiable) return FCT_Aucune;
  if (ANom == u"Professeur") return FCT_Encadrement;
  if (ANom == u"Assistante sociale") return FCT_VieScolaire;
  if (ANom == u"Proviseur") return FCT_Direction;
  if (ANom == u"Surveillant") return FCT_Encadrement;
  if (ANom == u"CPE") return FCT_VieScolaire;
  return FCT_Autre;
}

// Serves both layouts of the staff functions, with or without a stored kind. The name and the
// changeable flag must be filled before the kind, since the older branch deduces the kind from
// them.
template <class TNet>
void ConvertirFonctionVlt(const TNet& ANet, TypeFonctionVltAvantDorvan& AXi, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  AXi = TypeFonctionVltAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.Nom = TexteCourtControle(ANet.Nom, AErreur);
  AXi.Modifiable = ANet.Modifiable;
  AXi.GenrePersonnel = EnumerationStockee<TypeGenrePersonnelAvantDorvan>(ANet.GenrePersonnel, AErreur);
  // Asks at compile time whether the layout has the field, so the branch that does not fit is
  // never built for it. A layout that gains or loses GenreFonction switches branch silently,
  // without a compile error.
  if constexpr (requires { ANet.GenreFonction; })
    AXi.GenreFonction = EnumerationStockee<TypeGenreFonctionAvantDorvan>(ANet.GenreFonction, AErreur);
  else
    AXi.GenreFonction = GenreFonctionAvant11(AXi.Nom, AXi.Modifiable);
}

// The civility, function and details stay as stored idents: no lookup is made, so an ident that
// leads nowhere raises no error here and has to be dealt with by whoever uses the record.
template <class TNet>
void ConvertirAgentVlt(const TNet& ANet, TypeAgentVltAvantDorvan& AXi, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  AXi = TypeAgentVltAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.IdentCivilite = ANet.IdentCivilite;
  AXi.Nom = TexteCourtControle(ANet.Nom, AErreur);
  AXi.Prenoms = TexteCourtControle(ANet.Prenoms, AErreur);
  AXi.IdentFonction = ANet.IdentFonction;
  AXi.IdentInfosAgent = ANet.IdentInfosAgent;
  AXi.AutoriseSanction = ANet.AutoriseSanction;
}

// The texts checked against their room; below 11 the login and password from their older
// ciphered forms (never deciphered into the journal) and no CAS login.
template <class TNet>
void ConvertirInfosAgent(const TNet& ANet, TypeInfosAgentAvantDorvan& AXi, TRef<IErreur>& AErreur,
                         const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeInfosAgentAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.Adresse1 = TexteCourtControle(ANet.Adresse1, AErreur);
  AXi.Adresse2 = TexteCourtControle(ANet.Adresse2, AErreur);
  AXi.Adresse3 = TexteCourtControle(ANet.Adresse3, AErreur);
  AXi.Adresse4 = TexteCourtControle(ANet.Adresse4, AErreur);
  AXi.CodePostal = TexteCourtControle(ANet.CodePostal, AErreur);
  AXi.Ville = TexteCourtControle(ANet.Ville, AErreur);
  AXi.NumeroPays = Numero(TypeReferenceAncienne::Pays, ANet.IdentPays, AErreur, AResolveur);
  AXi.NumTelFixe = TexteCourtControle(ANet.NumTelFixe, AErreur);
  // The mobile number is kept in two parts, the dialling code and the number, each stored in its
  // own field and checked on its own.
  AXi.NumTelPort.Indicatif = TexteCourtControle(ANet.IndicatifTelPort, AErreur);
  AXi.NumTelPort.Numero = TexteCourtControle(ANet.NumeroTelPort, AErreur);
  AXi.SMSAutorise = ANet.SMSAutorise;
  AXi.Email = TexteCourtControle(ANet.Email, AErreur);
  AXi.EmailAutorise = ANet.EMailAutorise;
  // The stored set is checked against the sender enumeration, then put back into its one-byte
  // form, which is what the in-memory record holds.
  AXi.ExpediteursAutorises = OctetEnsemble(EnsembleStocke<TypeExpediteurMail>(ANet.ExpediteursAutorises, AErreur));
  AXi.MasquerMDPInternet = ANet.MasquerMDPInternet;
  // The presence of LoginCAS tells the layouts apart, and the test covers the login and password
  // too: a layout that has the field has all three in their present form, to be assigned directly.
  // The other gives raw bytes that must go through DepuisAncienFormat.
  if constexpr (requires { ANet.LoginCAS; }) {
    AXi.Login = ANet.Login;
    AXi.LoginCAS = ANet.LoginCAS;
    AXi.MotDePasseInternet = ANet.MotDePasseInternet;
  } else {
    AXi.Login.DepuisAncienFormat(ANet.Login.FOctets.data(), 35);
    AXi.LoginCAS.SetValeur(u"");
    AXi.MotDePasseInternet.DepuisAncienFormat(ANet.MotDePasseInternet.FOctets.data(), 15, true);
  }
}

// What the teachers' details keep of a record; the login records and the address are made by
// the reader (NetTablesAnciennesDor.cpp).
template <class TNet>
void ConvertirInfosProfesseur(const TNet& ANet, TypeInfosProfesseurVltAvantDorvan& AXi, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  AXi = TypeInfosProfesseurVltAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.NUMEN = TexteCourtControle(ANet.NUMEN, AErreur);
  AXi.ParametresInternet = TexteCourtControle(ANet.ParametresInternet, AErreur);
  AXi.ConsultationCDTAutorisee = ANet.ConsultationCDTAutorisee;
  AXi.CodeProfesseur = TexteCourtControle(ANet.CodeProfesseur, AErreur);
  // Only the first e-mail entry decides what the teacher receives, and it decides by bits: bit 0
  // for general information, bit 1 for the parents'. A stored 1 sets the first flag only, 2 the
  // second only, 3 both, and higher bits are ignored.
  const Byte Expediteurs = ANet.EMails[0].ExpediteursAutorises;
  AXi.DestinataireInfosGenerales = (Expediteurs & 1) != 0;
  AXi.DestinataireInfosParents = (Expediteurs & 2) != 0;
  // The failed sign-in attempts exist in one layout only; for the other, the date and the counters
  // keep the values the reset gave them.
  if constexpr (requires { ANet.DateDerniereTentativeAuthentification; }) {
    AXi.DateDerniereTentativeAuthentification = ANet.DateDerniereTentativeAuthentification;
    // The in-memory array is indexed by an enumeration and the stored one by plain integers, hence
    // the cast. The bound must match both arrays: a change in the size of one has to be carried
    // here.
    for (Integer I = 0; I < 11; ++I)
      AXi.TentativeConnexionCompteAvecEchec[static_cast<TypeIndiceTentativeConnexionCompte>(I)] =
          ANet.TentativeConnexionCompteAvecEchec[I];
  }
}

// A council participant's or president's texts (below 16 with its address's), the idents as
// stored.
template <class TNet>
void ConvertirParticipantConseil(const TNet& ANet, TypeParticipantConseilKRTAvantDorvan& AXi, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  AXi = TypeParticipantConseilKRTAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.IdentCivilite = ANet.IdentCivilite;
  // Lets the same lines serve fields that are already strings, passed through as they are, and
  // fixed-room texts, whose length is checked. Inside this function it hides the Texte function
  // that formats messages.
  const auto Texte = [&](const auto& AChamp) {
    if constexpr (std::is_same_v<std::decay_t<decltype(AChamp)>, String>)
      return AChamp;
    else
      return TexteCourtControle(AChamp, AErreur);
  };
  AXi.Nom = Texte(ANet.Nom);
  AXi.Prenom = Texte(ANet.Prenom);
  // Read only where the layout has the field; elsewhere the function keeps its value from the
  // reset.
  if constexpr (requires { ANet.Fonction; }) AXi.Fonction = Texte(ANet.Fonction);
  // A layout has either the ident of an address record or the contact fields themselves, and just
  // one side is filled. The other side keeps its reset values, so a user of the record must know
  // from which layout it came before reading either.
  if constexpr (requires { ANet.IdentCoordonnees; }) {
    AXi.IdentCoordonnees = ANet.IdentCoordonnees;
  } else {
    AXi.Adresse1 = Texte(ANet.Adresse1);
    AXi.Adresse2 = Texte(ANet.Adresse2);
    AXi.Adresse3 = Texte(ANet.Adresse3);
    AXi.Adresse4 = Texte(ANet.Adresse4);
    AXi.CodePostal = Texte(ANet.CodePostal);
    // Town and country are kept as stored idents although they sit among resolved texts: they are
    // not article numbers and must still be translated before use.
    AXi.IdentVille = ANet.IdentVille;
    AXi.IdentPays = ANet.IdentPays;
    AXi.EMail = Texte(ANet.EMail);
    AXi.Telephone = Texte(ANet.Telephone);
    AXi.TelephonePortable = Texte(ANet.TelephonePortable);
    AXi.AvecSMS = ANet.AvecSMS;
  }
}

// Both guardians, their kinship and the student are stored idents, with no lookup made here, so a
// slot left at 0 passes without an error.
template <class TNet>
void ConvertirResponsablesEleveKRT(const TNet& ANet, TypeResponsablesEleveKRTAvantDorvan& AXi, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  AXi = TypeResponsablesEleveKRTAvantDorvan{};
  AXi.Ident = ANet.Ident;
  AXi.IdentResponsable1 = ANet.IdentResponsable1;
  AXi.IdentLienParente1 = ANet.IdentLienParente1;
  AXi.Responsable1Convoque = ANet.Responsable1Convoque;
  AXi.IdentResponsable2 = ANet.IdentResponsable2;
  AXi.IdentLienParente2 = ANet.IdentLienParente2;
  AXi.Responsable2Convoque = ANet.Responsable2Convoque;
  AXi.IdentEleve = ANet.IdentEleve;
  AXi.RencontresSeparees = ANet.RencontresSeparees;
  // The flag records that the layout had the two recipient fields. Without it, a stored false
  // could not be told from a layout that says nothing, as both would read false.
  if constexpr (requires { ANet.DestinataireInfosEleve1; }) {
    AXi.AvecDestinatairesInfos = true;
    AXi.DestinataireInfosEleve1 = ANet.DestinataireInfosEleve1;
    AXi.DestinataireInfosEleve2 = ANet.DestinataireInfosEleve2;
  }
}

}  // namespace

// From here on come the entry points, all of one signature so that reading code can call them
// alike. A parameter left unnamed is not used by that conversion: the mode byte counts only for
// the families, and the resolver only where references are resolved.
void ConvertirNetEnXi(const TypeNetEtablissementAccueilVLTAvant11_0_0& ANet, TypeEtablissementAccueilAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissementAccueil(ANet, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetEtablissementAccueilAvant12_0_0& ANet, TypeEtablissementAccueilAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissementAccueil(ANet, AXi, AErreur, AResolveur);
}
// No resolver is used, as this establishment refers to no other article. It differs in this from
// the host establishments just above, which have a zone to resolve.
void ConvertirNetEnXi(const TypeNetEtablissementVLTAvant11_0_0& ANet, TypeEtablissementVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirEtablissementEleve(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetEtablissementVltAvantDorvan& ANet, TypeEtablissementVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirEtablissementEleve(ANet, AXi, AErreur);
}

// In these five overloads the information comes first and the audience second. Both are passed as
// a kind and an ident of the same type, so a swapped pair would compile and look idents up in the
// wrong table.
void ConvertirNetEnXi(const TypeNetInternetRelationClasseInfosDiversesVLTAvant11_0_0& ANet,
                      TypeInternetRelationPublicVltAvant11& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirPublicInternet(ANet.Ident, TypeReferenceAncienne::InternetInfosDiverses, ANet.IdentInternetInfosDiverses,
                          TypeReferenceAncienne::Classe, ANet.IdentClasse, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetInternetRelationGroupeInfosDiversesVLTAvant11_0_0& ANet,
                      TypeInternetRelationPublicVltAvant11& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirPublicInternet(ANet.Ident, TypeReferenceAncienne::InternetInfosDiverses, ANet.IdentInternetInfosDiverses,
                          TypeReferenceAncienne::Groupe, ANet.IdentGroupe, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetInternetRelationEvenementClasseVLTAvant11_0_0& ANet,
                      TypeInternetRelationPublicVltAvant11& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirPublicInternet(ANet.Ident, TypeReferenceAncienne::InternetEvenement, ANet.IdentInternetEvenement,
                          TypeReferenceAncienne::Classe, ANet.IdentClasse, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetInternetRelationEvenementGroupeVLTAvant11_0_0& ANet,
                      TypeInternetRelationPublicVltAvant11& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirPublicInternet(ANet.Ident, TypeReferenceAncienne::InternetEvenement, ANet.IdentInternetEvenement,
                          TypeReferenceAncienne::Groupe, ANet.IdentGroupe, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetInternetRelationEvenementProfesseurVLTAvant11_0_0& ANet,
                      TypeInternetRelationPublicVltAvant11& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirPublicInternet(ANet.Ident, TypeReferenceAncienne::InternetEvenement, ANet.IdentInternetEvenement,
                          TypeReferenceAncienne::Professeur, ANet.IdentProfesseur, AXi, AErreur, AResolveur);
}

// The five membership layouts end in the same in-memory type, which does not say whether
// NumeroRessource is a class or a group. The caller must keep that knowledge from the table it is
// reading.
void ConvertirNetEnXi(const TypeNetRelationClasseEleveVLTAvant11_0_0& ANet, TypeRelationEleveVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirRelationEleve(ANet, TypeReferenceAncienne::Classe, ANet.IdentClasse, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetRelationClasseEleveVLTAvant12_0_0& ANet, TypeRelationEleveVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirRelationEleve(ANet, TypeReferenceAncienne::Classe, ANet.IdentClasse, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetRelationClasseEleveVLTAvantDorvan& ANet, TypeRelationEleveVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirRelationEleve(ANet, TypeReferenceAncienne::Classe, ANet.IdentClasse, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetRelationGroupeEleveVLTAvant11_0_0& ANet, TypeRelationEleveVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirRelationEleve(ANet, TypeReferenceAncienne::Groupe, ANet.IdentGroupe, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetRelationGroupeEleveVLTAvantDorvan& ANet, TypeRelationEleveVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirRelationEleve(ANet, TypeReferenceAncienne::Groupe, ANet.IdentGroupe, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetLieuVltAvantDorvan& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetLieuVLTAvant12_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetLieuVLTAvant11_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur);
  // These two fields need an explicit conversion to strings in this layout. They must follow the
  // shared conversion, which starts by resetting the record and would erase them.
  AXi.Libelle = ANet.Libelle.EnChaine();
  AXi.CodeCommuneInsee = ANet.CodeCommuneInsee.EnChaine();
}

// Two stored layouts share one body, so a field used in the template must exist under the same
// name in both. The same holds for the other pairs of overloads here.
void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT1602VLT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissement(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissement(ANet, AXi, AErreur, AResolveur);
}

// The families' overloads pass the mode on, since their shared conversion may have to leave the
// record untouched.
void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvant11_0_0& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur) {
  ConvertirFamille(ANet, AXi, AErreur, AMode, AResolveur);
}

void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvantDorvan& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur) {
  ConvertirFamille(ANet, AXi, AErreur, AMode, AResolveur);
}

void ConvertirNetEnXi(const TypeNetCommentaireOrientationVltAvantDorvan& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirCommentaireOrientation(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetCommentaireOrientationVLTAvant11_0_0& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirCommentaireOrientation(ANet, AXi, AErreur, AResolveur);
}

// This layout has no follower: the whole text is in one record, and IdentSuivant keeps its reset
// value. The string is taken whole, without the room check of the older layout.
void ConvertirNetEnXi(const TypeNetTexteVltAvant1200& ANet, TypeTexteVltAvant1200& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent&) {
  AErreur.Vider();
  AXi = TypeTexteVltAvant1200{};
  AXi.Ident = ANet.Ident;
  AXi.Chaine = ANet.Chaine;
}

void ConvertirNetEnXi(const TypeNetTexteVLTAvant11_0_0& ANet, TypeTexteVltAvant1200& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent&) {
  AErreur.Vider();
  AXi = TypeTexteVltAvant1200{};
  AXi.Ident = ANet.Ident;
  AXi.Chaine = TexteCourtControle(ANet.Chaine, AErreur);
  // The follower stays a stored ident and is not resolved: the piece it names may not have been
  // read yet. The chain is followed only later, by JoindreTextesChainesVLTAvant11.
  AXi.IdentSuivant = ANet.IdentSuivant;
}

void ConvertirNetEnXi(const TypeNetFonctionVLTAvant11_0_0& ANet, TypeFonctionVltAvantDorvan& AXi, TRef<IErreur>& AErreur,
                      Byte, const TResolveurIdent&) {
  ConvertirFonctionVlt(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetFonctionVLTAvant12_0_0& ANet, TypeFonctionVltAvantDorvan& AXi, TRef<IErreur>& AErreur,
                      Byte, const TResolveurIdent&) {
  ConvertirFonctionVlt(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetAgentVLTAvant11_0_0& ANet, TypeAgentVltAvantDorvan& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent&) {
  ConvertirAgentVlt(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetAgentVLTAvant12_0_0& ANet, TypeAgentVltAvantDorvan& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent&) {
  ConvertirAgentVlt(ANet, AXi, AErreur);
}
// The resolver is passed for the country alone, the one reference of the staff details that
// becomes a number here.
void ConvertirNetEnXi(const TypeNetInfosAgentVLTAvant11_0_0& ANet, TypeInfosAgentAvantDorvan& AXi, TRef<IErreur>& AErreur,
                      Byte, const TResolveurIdent& AResolveur) {
  ConvertirInfosAgent(ANet, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetInfosAgentVLTAvant12_0_0& ANet, TypeInfosAgentAvantDorvan& AXi, TRef<IErreur>& AErreur,
                      Byte, const TResolveurIdent& AResolveur) {
  ConvertirInfosAgent(ANet, AXi, AErreur, AResolveur);
}
void ConvertirNetEnXi(const TypeNetInfosProfesseurVLTAvant11_0_0& ANet, TypeInfosProfesseurVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirInfosProfesseur(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetInfosProfesseurVLTAvant12_0_0& ANet, TypeInfosProfesseurVltAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirInfosProfesseur(ANet, AXi, AErreur);
}
// Only the ident and this one field go into the in-memory record. The named guardian slots are not
// converted here, so they have to be taken from the stored record while it is still at hand.
void ConvertirNetEnXi(const TypeNetResponsablesVLTAvant11_0_0& ANet, TypeResponsables& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent&) {
  AErreur.Vider();
  AXi = TypeResponsables{};
  AXi.Ident = ANet.Ident;
  AXi.NumeroEREGEP = ANet.NumeroEREGEP;
}

// Participants and presidents, in two layouts each, give one in-memory type through one template.
// The field tests there decide what is read, so nothing here depends on which of the four it is.
void ConvertirNetEnXi(const TypeNetAutreParticipantConseilKRTAvant1600& ANet, TypeParticipantConseilKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirParticipantConseil(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetAutreParticipantConseilKRTAvantDorvan& ANet, TypeParticipantConseilKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirParticipantConseil(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetPresidentConseilKRTAvant1600& ANet, TypeParticipantConseilKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirParticipantConseil(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetPresidentConseilKRTAvantDORVAN& ANet, TypeParticipantConseilKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirParticipantConseil(ANet, AXi, AErreur);
}

void ConvertirNetEnXi(const TypeNetEtablissementVSKRTAvant1600& ANet, TypeEtablissementVSKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  AErreur.Vider();
  AXi = TypeEtablissementVSKRTAvantDorvan{};
  AXi.Ident = ANet.Ident;
  // The name is the only content of this record besides its ident; its length is checked like the
  // other texts.
  AXi.Nom = TexteCourtControle(ANet.Nom, AErreur);
}
void ConvertirNetEnXi(const TypeNetResponsablesEleveKRTAvant1600& ANet, TypeResponsablesEleveKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirResponsablesEleveKRT(ANet, AXi, AErreur);
}
void ConvertirNetEnXi(const TypeNetResponsablesEleveKRTAvantDorvan& ANet, TypeResponsablesEleveKRTAvantDorvan& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirResponsablesEleveKRT(ANet, AXi, AErreur);
}

// Texts go through the length check, while the rank, kind, status and origin are taken as stored:
// a value outside its range raises no error here, unlike the rank and origin in
// ConvertirEtablissement, so a user of the record has to check it.
void ConvertirNetEnXi(const TypeNetEtablissementKRTAvantDorvan& N, TypeEtablissementKRTAvantDorvan& X, TRef<IErreur>& E,
                      Byte, const TResolveurIdent&) {
  E.Vider();
  X = TypeEtablissementKRTAvantDorvan{};
  X.Ident = N.Ident;
  X.Nom = TexteCourtControle(N.Nom, E);
  X.RangEtablissement = N.RangEtablissement;
  X.Adresse = TexteCourtControle(N.Adresse, E);
  X.IdentGenreEtablissement = N.IdentGenreEtablissement;
  X.NumeroRNE = TexteCourtControle(N.NumeroRNE, E);
  X.CP = TexteCourtControle(N.CP, E);
  X.Ville = TexteCourtControle(N.Ville, E);
  X.Academie = TexteCourtControle(N.Academie, E);
  X.Departement = TexteCourtControle(N.Departement, E);
  X.TelSecretariat = TexteCourtControle(N.TelSecretariat, E);
  X.TelScolarite = TexteCourtControle(N.TelScolarite, E);
  X.Fax = TexteCourtControle(N.Fax, E);
  X.DateFichiersGEP = N.DateFichiersGEP;
  X.NumeroRNESTS = TexteCourtControle(N.NumeroRNESTS, E);
  X.AnneeScolaireSTS = N.AnneeScolaireSTS;
  X.Statut = N.Statut;
  X.Sensible = N.Sensible;
  X.OrigineConstruction = N.OrigineConstruction;
  X.CheminExportationVelTrac = TexteCourtControle(N.CheminExportationVelTrac, E);
}

// Everything that points elsewhere (the teacher, town, country, grade, assignment, service,
// function, support and discipline) stays a stored ident. No lookup is made and no missing
// reference reported here; the reader has to translate each one.
void ConvertirNetEnXi(const TypeNetInfosProfesseurKRTAvant1600& N, TypeInfosProfesseurKRTAvantDorvan& X, TRef<IErreur>& E,
                      Byte, const TResolveurIdent&) {
  E.Vider();
  X = TypeInfosProfesseurKRTAvantDorvan{};
  X.Ident = N.Ident;
  X.IdentProfesseur = N.IdentProfesseur;
  X.NomJeuneFille = TexteCourtControle(N.NomJeuneFille, E);
  X.Adresse1 = TexteCourtControle(N.Adresse1, E);
  X.Adresse2 = TexteCourtControle(N.Adresse2, E);
  X.Adresse3 = TexteCourtControle(N.Adresse3, E);
  X.Adresse4 = TexteCourtControle(N.Adresse4, E);
  X.CodePostal = TexteCourtControle(N.CodePostal, E);
  X.IdentVille = N.IdentVille;
  X.IdentPays = N.IdentPays;
  X.NumeroTel1 = TexteCourtControle(N.NumeroTel1, E);
  X.NumeroTel2 = TexteCourtControle(N.NumeroTel2, E);
  X.IdentGrade = N.IdentGrade;
  X.EchelonGrade = N.EchelonGrade;
  X.IdentModaliteAffectation = N.IdentModaliteAffectation;
  X.IdentModaliteService = N.IdentModaliteService;
  X.IdentFonctionProf = N.IdentFonctionProf;
  X.IdentNatureSupport = N.IdentNatureSupport;
  X.IdentDisciplineRecrut = N.IdentDisciplineRecrut;
  X.Support = N.Support;
  X.DateGrade = N.DateGrade;
  X.DateAffectation = N.DateAffectation;
  X.DateInspection = N.DateInspection;
  // The login and password are assigned as whole values, with neither the length check of the
  // texts nor the older-format conversion that the staff details need in one of their layouts.
  X.Login = N.Login;
  X.MotDePasseInternet = N.MotDePasseInternet;
  X.MasquerMDPInternet = N.MasquerMDPInternet;
}

// Puts each chained text back into its first piece and deletes the others. With 10 followed by 11,
// 11 by 12 and 12 by none, record 10 ends with the three texts in that order and no follower, and
// 11 and 12 go. It must run after the last record is read, since a piece is known to be a head
// only when no record names it.
void JoindreTextesChainesVLTAvant11(TNetXiDor& ATable, TRef<IErreur>& AErreur) {
  // Without an in-memory base, or without the texts' table in it, there is nothing to join, and
  // the function returns without an error.
  auto* Textes = ATable.GetBaseXi() ? ATable.GetBaseXi()->ChercherTable<TXiTexteVltAvant1200>() : nullptr;
  if (!Textes) return;
  // Each record by its ident, and the idents some record names as its follower.
  std::map<Cardinal, TypeTexteVltAvant1200> ParIdent;
  std::set<Cardinal> Suivants;
  for (const Cardinal N : Textes->ListeNumeros()) {
    // The walks below use these copies and not the table, so rewriting one head cannot change what
    // another walk reads.
    const TypeTexteVltAvant1200 T = Textes->Lire(N);
    // If two records have the same ident, the first one read is kept for the walks. The follower
    // of each is still noted below, so a piece named by either is not taken for a head.
    ParIdent.emplace(T.Ident, T);
    if (T.IdentSuivant != 0) Suivants.insert(T.IdentSuivant);
  }
  std::set<Cardinal> Atteints;  // the followers some walk went through: deleted at the end
  for (auto& [Ident, Tete] : ParIdent) {
    // A head is a piece that no record names and that has a follower. A text in one piece is
    // skipped and stays as it is, and a piece in the middle is left to the walk of its head.
    if (Suivants.count(Ident) || Tete.IdentSuivant == 0) continue;
    String Joint = Tete.Chaine;
    std::set<Cardinal> Parcourus{Ident};
    Cardinal Suivant = Tete.IdentSuivant;
    // The number of records bounds the walk, and is just enough to notice a loop. With 10 to 11,
    // 11 to 12 and 12 back to 11, there are three records: the first two steps add 11 and 12, and
    // the third meets 11 again.
    for (size_t Pas = 0; Suivant != 0 && Pas < ParIdent.size(); ++Pas) {
      const auto Morceau = ParIdent.find(Suivant);
      // A missing piece ends the chain but not the joining: what was gathered so far is still
      // written to the head below, and the reading goes on with an error added.
      if (Morceau == ParIdent.end()) {
        ATable.AjouterErreurDeserialisation(AErreur, Texte(STexteSuivantIntrouvable, {Ident, Suivant}));
        break;
      }
      // The insertion fails when this walk has already met the piece. It is tested before the text
      // is added, so no piece is joined twice. The loop cannot come back to the head itself,
      // because no record names a head.
      if (!Parcourus.insert(Suivant).second) {
        ATable.AjouterErreurDeserialisation(AErreur, Texte(STexteChaineEnBoucle, {Ident, Suivant}));
        break;
      }
      Joint += Morceau->second.Chaine;
      // Noted for later and not deleted now, because another head may lead to the same piece: if
      // 10 and 20 are both followed by 12, each receives its text. Being a set, it also has 12
      // deleted only once.
      Atteints.insert(Suivant);
      Suivant = Morceau->second.IdentSuivant;
    }
    TypeTexteVltAvant1200 Ecrit = Tete;
    Ecrit.Chaine = Joint;
    // The follower is cleared because the pieces it led to are about to be deleted; keeping it
    // would leave the head pointing at a record that is gone.
    Ecrit.IdentSuivant = 0;
    // The table is addressed by article number while the chains use stored idents, hence the
    // translation, here and for the deletions.
    Textes->ModifierArticleSansControle(Textes->NumeroDeIdent(Ident), Ecrit);
  }
  // Done once all the heads are written. What no walk reached stays in the table: in a closed loop
  // of 7 and 8 each piece names the other, so neither is a head, and both are kept with their own
  // text.
  for (const Cardinal Ident : Atteints) Textes->SupprimerEnMemoire(Textes->NumeroDeIdent(Ident));
  // A loop no head leads into: its records are kept, each one an error.
  for (const Cardinal Ident : Suivants)
    if (!Atteints.count(Ident) && ParIdent.count(Ident))
      ATable.AjouterErreurDeserialisation(AErreur, Texte(STexteBoucleSansDebut, {Ident}));
}

}  // namespace qv
