#include "school/stored/people/NetTableDor_Eleve.h"

#include "school/tables/teaching/TableDor_ClasseHistorique.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/objets/Version.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "store/ResultatsNetXi.h"
#include "common/TableCP_DozeZod.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/Type_EtatAttestation.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"

namespace qv {

// The exit regimes' built-in articles of the base, made not read only (nothing without a base).
void PreparerRegimesSortie(TBaseXi* ABase) {
  if (ABase) ABase->InitialiserArticlesInitiaux(&TXiRegimeSortie::Classe(), false);
}

QV_RESOURCESTRING(SEleveHistoriqueNonCree, u"Élève historique non créé : %s %s")

namespace {

// ---------------------------------------------------------------------------------------------
// Older layouts

// The record the students' table gives a new article.
void NouvelEleve(const TNetXiDor& ATable, TypeEleve& AXi) {
  if (auto* Eleves = ATable.TableDeBase<TXiEleve>()) Eleves->InitialiserContenu(AXi);
}

template <size_t N>
String Texte(const TypeChaineCourte<N>& A) {
  return A.EnChaine();
}
template <size_t N>
String Texte(const TypeChaineCourteAnsi<N>& A) {
  return A.EnChaine();
}
inline const String& Texte(const String& A) { return A; }

// The names, the national number (texts whose damaged stored length raises as they are read) and the
// birth date, which the older layouts hold alike.
template <class TNet>
void LireNomsEtNaissance(const TNet& N, TypeEleve& X) {
  X.Nom = Texte(N.Nom);
  X.Prenom = Texte(N.Prenom);
  X.Prenom2 = Texte(N.Prenom2);
  X.Prenom3 = Texte(N.Prenom3);
  X.NumeroNational = Texte(N.NumeroNational);
  X.InfoNaissance.Date = N.InfoNaissance.Date;
}

// A stored login holds nothing when its bytes were never set or its text is empty.
bool LoginVide(const TypeLoginCrypte& ALogin) {
  const auto& Octets = ALogin.FValeurCryptee;
  return std::all_of(Octets.begin(), Octets.end(), [](Byte O) { return O == 0; }) || ALogin.Longueur() == 0;
}

// A login record of the student made through the login service (0 when none): the stored
// login and password when the login is not empty; otherwise, for the own and workspace kinds,
// a login made unique from the names and a password for the kind (an empty CAS login gives
// none). A taken login is replaced by a generated one and created again; any other refusal
// gives 0.
Cardinal CreerAuthentifiantEleve(TNetXiDor& T, const TypeEleve& X, TypeGenreAuthentifiant AGenre,
                                 const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                 Boolean AMasquerMDP) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  TXiAuthentifiant* Table = T.TableDeBase<TXiAuthentifiant>();
  if (!Services || !Table) return 0;
  TypeAuthentifiant A;
  Table->InitialiserContenu(A);
  A.GenreAuthentifiant = AGenre;
  A.GenreConnexion = GConnex_Eleves;
  A.MasquerMDP = AMasquerMDP;
  A.Login = ALogin;
  A.MotDePasse = AMotDePasse;
  if (LoginVide(ALogin)) {
    if (AGenre == GAut_CAS) return 0;
    A.Login = GenererLoginSelonGenre(*Table, X.Nom, X.Prenom, AGenre);
    A.MotDePasse = GenererMotDePasseSelonGenre(AGenre);
  }
  try {
    try {
      return Services->CreerAuthentifiant(T.GetBaseXi(), A);
    } catch (const Exception& E) {
      // A login taken since it was generated or read: generated again, once.
      if (!EstCreationRefusee(E)) throw;
      A.Login = GenererLoginSelonGenre(*Table, X.Nom, X.Prenom, AGenre);
      return Services->CreerAuthentifiant(T.GetBaseXi(), A);
    }
  } catch (const Exception&) {
    return 0;  // a failed login creation leaves the student without that login record
  }
}

// The student's own and workspace login records, made from his names (layouts holding no login).
void CreerAuthentifiantsEleveDepuisNoms(TNetXiDor& T, TypeEleve& X) {
  X.NumeroAuthentifiant = CreerAuthentifiantEleve(T, X, GAut_Dorvan, {}, {}, false);
  X.NumeroAuthentifiantENT = CreerAuthentifiantEleve(T, X, GAut_ENT, {}, {}, false);
}

// An address made through the address service from what the older record held inline; 0 when
// the service refuses it (the student then has none).
Cardinal CreerCoordonneesEleve(TNetXiDor& T, const TypeCoordonnees& ACoordonnees) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return 0;
  try {
    return Services->CreerCoordonnees(T.GetBaseXi(), ACoordonnees);
  } catch (const Exception&) {
    return 0;
  }
}

// A new address record, from the addresses table's defaults.
TypeCoordonnees NouvellesCoordonnees(TNetXiDor& T) {
  TypeCoordonnees C;
  if (auto* Table = T.TableDeBase<TXiCoordonnees>()) Table->InitialiserContenu(C);
  return C;
}

// Whether an address made from these fields holds anything.
bool CoordonneesRenseignees(const TypeCoordonnees& C, bool AAutre) {
  return AAutre || !C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
         !C.CodePostal.empty() || C.NumeroVille != 0 || C.NumeroPays != 0 || !C.Email.empty() ||
         !C.TelephonePortable.Numero.empty() || !C.TelephonePortable.Indicatif.empty();
}

// Both timetabling-product layouts: the plain fields, names, birth, the two year blocks (0 the
// current year) and the base establishment (of the 1600 layout through its translator).
template <class TNet>
void ConvertirEleveKRT(TNetXiDor& T, const TNet& N, TypeEleve& X, TRef<IErreur>& E, Integer) {
  NouvelEleve(T, X);
  CopierChampsNetEnXi(T, N, X, E);
  LireNomsEtNaissance(N, X);
  X.InfoNaissance.NumeroVilleNaissance = T.IdentVersNumero<TXiVille>(N.InfoNaissance.IdentVilleNaissance, false, E);
  X.InfoNaissance.NumeroPaysNat = T.IdentVersNumero<TXiPays>(N.InfoNaissance.IdentPaysNat, false, E);
  X.InfoNaissance.NumeroPaysNaissance = T.IdentVersNumero<TXiPays>(N.InfoNaissance.IdentPaysNaissance, false, E);
  X.InfoNaissance.Sexe = N.InfoNaissance.Sexe;

  const auto& Actuelle = N.InfosAnnees[0];
  X.ScolariteActive.NumeroMEF = T.IdentVersNumero<TXiMEF>(Actuelle.IdentMEF, false, E);
  CopierChampsNetEnXi(T, Actuelle, X.ScolariteActive, E);
  X.ScolariteActive.NumeroRegimeEleve = T.IdentVersNumero<TXiRegimeEleve>(Actuelle.IdentRegimeEleve, false, E);
  X.ScolariteActive.NumeroRegimeSortie =
      T.IdentVersNumero<TXiRegimeSortie>(Actuelle.IdentRegimeSortie, true, E, u"IdentRegimeSortie", X.Ident);
  X.ScolariteActive.NumeroStatutEleve = T.IdentVersNumero<TXiStatutEleve>(Actuelle.IdentStatutEleve, false, E);
  const auto& Precedente = N.InfosAnnees[1];
  X.ScolaritePrecedente.NumeroMEF = T.IdentVersNumero<TXiMEF>(Precedente.IdentMEF, false, E);
  X.ScolaritePrecedente.NumeroStatutEleve = T.IdentVersNumero<TXiStatutEleve>(Precedente.IdentStatutEleve, false, E);
  CopierChampsNetEnXi(T, Precedente, X.ScolaritePrecedente, E);
  X.ScolaritePrecedente.NumeroEtablissement = 0;
  X.ScolaritePrecedente.NomClasse = Texte(Precedente.NomClasse);

  X.NumeroEleveGEP = T.IdentVersNumero<TXiEleveGEP>(N.IdentEleveGEP, false, E);
  // The national-import division only when the staging table knows a division of that name.
  const String Division = Texte(N.NomDivisionGEP);
  const auto* Divisions = T.TableDeBase<TXiDivisionGEP>();
  X.NomDivisionGEP = !Division.empty() && Divisions && Divisions->ChercherParNomEtPartie(Division, false) != 0 ? Division : String();
  // Every day takes the meals of the student's regime (none without regime).
  TypeRepasEleve Repas;
  if (const auto* Regimes = T.TableDeBase<TXiRegimeEleve>(); Regimes && X.ScolariteActive.NumeroRegimeEleve != 0)
    Repas = Regimes->Lire(X.ScolariteActive.NumeroRegimeEleve).GenreRegime;
  for (Integer Jour = 0; Jour < 7; ++Jour) X.RegimeHebdomadaire[static_cast<TypeJourGrille>(Jour)] = Repas;
  X.NumeroProvenance = T.IdentVersNumero<TXiProvenance>(N.IdentProvenance, false, E);
  X.NumeroMotifDeSortie = T.IdentVersNumero<TXiMotifDeSortie>(N.IdentMotifDeSortie, false, E);
  X.NumeroDansEtablissement = Texte(N.NumeroDansEtablissement);

  Cardinal IdentEtablissement = N.IdentDefautEtablissement;
  if constexpr (std::is_same_v<TNet, TypeNetEleveKRTAvant1600>) {
    const TDictionnaireConvertisseurs* C = T.GetConvertisseurs();
    IdentEtablissement = C ? C->Translater(u"SuppressionEtablissementKRTAvantDorvan", IdentEtablissement) : 0;
    // The address the record held inline.
    TypeCoordonnees Coordonnees = NouvellesCoordonnees(T);
    Coordonnees.Adresse1 = Texte(N.Adresse1);
    Coordonnees.Adresse2 = Texte(N.Adresse2);
    Coordonnees.Adresse3 = Texte(N.Adresse3);
    Coordonnees.Adresse4 = Texte(N.Adresse4);
    Coordonnees.CodePostal = Texte(N.CodePostal);
    Coordonnees.NumeroVille = T.IdentVersNumero<TXiVille>(N.IdentVille, false, E);
    Coordonnees.NumeroPays = T.IdentVersNumero<TXiPays>(N.IdentPays, false, E);
    Coordonnees.TelephonePortable.Numero = Texte(N.Telephone);
    Coordonnees.SMSAutorise = N.AvecSMS;
    Coordonnees.Email = Texte(N.EMail);
    Coordonnees.EmailAutorise = !Trim(Coordonnees.Email).empty();
    X.NumeroCoordonnees = CoordonneesRenseignees(Coordonnees, N.AvecSMS) ? CreerCoordonneesEleve(T, Coordonnees) : 0;
  } else {
    X.NumeroCoordonnees = T.IdentVersNumero<TXiCoordonnees>(N.IdentCoordonnees, false, E);
  }
  X.NumeroDefautEtablissementBase = T.IdentVersNumero<TXiEtablissementBase>(IdentEtablissement, false, E);

  // Both logins are made for the student.
  CreerAuthentifiantsEleveDepuisNoms(T, X);
}

// An older attestation state held as a Cardinal: a value outside the enumeration is an error
// and leaves the state unfilled.
void AttestationDepuisCardinal(TNetXiDor& T, Cardinal AValeur, TypeEtatAttestation& AEtat, const char16_t* ANom,
                               TRef<IErreur>& E) {
  if (AValeur <= static_cast<Cardinal>(ATT_NonDelivree)) {
    AEtat = static_cast<TypeEtatAttestation>(AValeur);
    return;
  }
  AEtat = ATT_NonRempli;
  T.AjouterErreurDeserialisation(E, String(ANom) + u" = " + IntToStr(AValeur));
}

// The name of the article of that ident; empty when none, or when the table's record has no
// name.
template <class TEnregistrement, class TTableBase>
String NomDIdent(const TXiTypee<TEnregistrement, TTableBase>* ATable, Cardinal AIdent) {
  if constexpr (requires(TEnregistrement A) { A.Nom; }) {
    TEnregistrement Article{};
    if (ATable && AIdent != 0 && ATable->LireArticle(ATable->NumeroDeIdent(AIdent), Article)) return Article.Nom;
  }
  return {};
}

// The name of the class that an old class ident designates now: the classes' converter gives
// its new ident and whether it went to the history classes; with no converter, the class of
// the same ident.
String NomClasseAncienne(const TNetXiDor& T, Cardinal AAncienne) {
  Cardinal Ident = AAncienne;
  bool Historique = false;
  if (auto* Separation = ConvertisseurAvantDorvan<TConvertisseurClasseHistorique>(T.GetConvertisseurs(),
                                                                                  CNomConvertisseurClasseHistorique))
    Ident = Separation->TranslaterAvecHistorique(AAncienne, Historique);
  return Historique ? NomDIdent(T.TableDeBase<TXiClasseHistorique>(), Ident)
                    : NomDIdent(T.TableDeBase<TXiClasse>(), Ident);
}

// The previous year's class of an older record (the teacher edition's below 11 names it a
// number; it is an ident, as the year blocks' are).
template <class TNet>
Cardinal IdentClasseAnneePrecedente(const TNet& ANet) {
  if constexpr (requires { ANet.IdentClasseAnneePrecedente; }) return ANet.IdentClasseAnneePrecedente;
  else return ANet.NumeroClasseAnneePrecedente;
}

// The translated ident of an older base: through the named translator when there is one.
Cardinal Translater(TNetXiDor& T, const char16_t* ANom, Cardinal AIdent) {
  const TDictionnaireConvertisseurs* C = T.GetConvertisseurs();
  return C ? C->Translater(ANom, AIdent) : 0;
}

// This product's four older layouts.
template <class TNet>
void ConvertirEleveVLT(TNetXiDor& T, const TNet& N, TypeEleve& X, TRef<IErreur>& E, Integer AOperation) {
  constexpr bool Dorvan = std::is_same_v<TNet, TypeNetEleveVLTAvantDorvan>;
  constexpr bool Avant11 = std::is_same_v<TNet, TypeNetEleveVLTAvant11_0_0> ||
                           std::is_same_v<TNet, TypeNetEleveDastrelVLTAvant11_0_0>;
  constexpr bool Dastrel = std::is_same_v<TNet, TypeNetEleveDastrelVLTAvant11_0_0>;
  if (AOperation == 2) return;
  NouvelEleve(T, X);
  if (AOperation == 0) {
    X.EstExtrait = true;
    X.EstExportePostBac = false;
  }
  X.Ident = N.Ident;
  X.NumeroCivilite = 0;
  LireNomsEtNaissance(N, X);
  X.InfoNaissance.Sexe = N.InfoNaissance.Sexe;
  X.InfoNaissance.NumeroPaysNat = T.IdentVersNumero<TXiPays>(N.InfoNaissance.IdentPaysNat, false, E);
  // The birth place of the older places table gives the country and the town of birth (the
  // town created when the towns table lacks it); below 11 the town is not kept.
  if (auto* Lieux = ConvertisseurAvantDorvan<TLieuxAvantDorvan>(T.GetConvertisseurs(), CNomLieuxAvantDorvan)) {
    X.InfoNaissance.NumeroPaysNaissance = Lieux->NumeroPays(N.InfoNaissance.IdentLieu);
    X.InfoNaissance.NumeroVilleNaissance = Lieux->NumeroVille(T.GetBaseXi(), N.InfoNaissance.IdentLieu);
  }
  if constexpr (Avant11) X.InfoNaissance.NumeroVilleNaissance = 0;

  // A student who had left becomes a history student and is not read into the students. The
  // old ident is kept against the student's own ident, or the history student's.
  Cardinal IdentGarde = N.Ident;
  bool Historique = false;
  if (N.Historique) {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    Cardinal NumeroHistorique = 0;
    try {
      if (Services)
        NumeroHistorique = Services->CreerEleveHistorique(T.GetBaseXi(), X.Nom, X.Prenom, X.InfoNaissance.Date,
                                                           X.NumeroNational);
    } catch (const Exception& Ex) {
      T.AjouterErreurDeserialisation(E, Ex.Message());
    }
    // A history student that could not be made leaves the student in the students, reported.
    auto* Historiques = T.TableDeBase<TXiEleveHistorique>();
    if (NumeroHistorique != 0 && Historiques) {
      IdentGarde = Historiques->IdentDeNumero(NumeroHistorique);
      Historique = true;
      E = TRef<IErreur>(qv::Creer<TErreurAbandonLectureArticle>().get());
    } else if (!E) {
      T.AjouterErreurDeserialisation(E, Texte(SEleveHistoriqueNonCree, {X.Nom, X.Prenom}));
    }
  }
  if (auto* Separation =
          dynamic_cast<TConvertisseurEleveHistorique*>(T.GetConvertisseurs()
                                                           ? T.GetConvertisseurs()->Get(CNomConvertisseurEleveHistorique)
                                                           : nullptr)) {
    TypeInfosEleveHistorique Infos;
    Infos.NumeroVille = X.InfoNaissance.NumeroVilleNaissance;
    Infos.NumeroPays = X.InfoNaissance.NumeroPaysNaissance;
    Infos.NumeroPaysNat = X.InfoNaissance.NumeroPaysNat;
    Infos.Sexe = X.InfoNaissance.Sexe;
    // Below 11 a student gone to history keeps his family's first guardian (its first legal
    // one when it has one): no link to a guardian names him any more.
    if constexpr (std::is_same_v<TNet, TypeNetEleveVLTAvant11_0_0>)
      if (Historique)
        if (auto* Familles = ConvertisseurAvantDorvan<TResponsablesAvantDorvan>(T.GetConvertisseurs(),
                                                                                CNomResponsablesAvantDorvan)) {
          const auto Responsables = Familles->Responsables(N.IdentResponsables);
          const auto Legal = std::find_if(Responsables.begin(), Responsables.end(),
                                          [](const TypeResponsableFamilleAvantDorvan& R) { return R.Rang == 1; });
          if (Legal != Responsables.end()) Infos.NumeroResponsable = Legal->NumeroResponsable;
          else if (!Responsables.empty()) Infos.NumeroResponsable = Responsables.front().NumeroResponsable;
        }
    Separation->Ajouter(N.Ident, IdentGarde, Historique, Infos);
  }
  if (E) return;
  // The plain fields the layout holds alike (the dates, options, call and transport flags; the
  // parents' information, the attestations' dates and the weekly regimes where it has them).
  CopierChampsNetEnXi(T, N, X, E);

  // Year blocks: 1 the current year, 0 the previous one.
  const auto& Actuelle = N.InfoAnnees[1];
  const auto& Precedente = N.InfoAnnees[0];
  if constexpr (Avant11) {
    X.ScolariteActive.NumeroMEF =
        T.IdentVersNumero<TXiMEF>(Translater(T, u"MEFVltAvant12_GestionClePrimaire", Actuelle.NumeroMEF), false, E);
    X.ScolariteActive.NumeroRegimeEleve = T.IdentVersNumero<TXiRegimeEleve>(Actuelle.NumeroRegime, false, E);
    X.ScolariteActive.NumeroStatutEleve = T.IdentVersNumero<TXiStatutEleve>(Actuelle.NumeroStatutEleve, false, E);
    X.ScolaritePrecedente.NumeroMEF =
        T.IdentVersNumero<TXiMEF>(Translater(T, u"MEFVltAvant12_GestionClePrimaire", Precedente.NumeroMEF), false, E);
    X.ScolaritePrecedente.NumeroStatutEleve =
        T.IdentVersNumero<TXiStatutEleve>(Precedente.NumeroStatutEleve, false, E);
    X.ScolaritePrecedente.NumeroEtablissement = T.IdentVersNumero<TXiEtablissement>(
        Translater(T, u"SuppressionEtablissementEleveAvantDorvan", Precedente.NumeroEtablissement), false, E);
  } else {
    const auto MEF = [&](Cardinal AIdent) {
      return Dorvan ? AIdent : Translater(T, u"MEFVltAvant12_GestionClePrimaire", AIdent);
    };
    X.ScolariteActive.NumeroMEF = T.IdentVersNumero<TXiMEF>(MEF(Actuelle.IdentMEF), false, E);
    X.ScolariteActive.NumeroRegimeEleve = T.IdentVersNumero<TXiRegimeEleve>(Actuelle.IdentRegime, false, E);
    X.ScolariteActive.NumeroStatutEleve = T.IdentVersNumero<TXiStatutEleve>(Actuelle.IdentStatutEleve, false, E);
    X.ScolaritePrecedente.NumeroMEF = T.IdentVersNumero<TXiMEF>(MEF(Precedente.IdentMEF), false, E);
    X.ScolaritePrecedente.NumeroStatutEleve = T.IdentVersNumero<TXiStatutEleve>(Precedente.IdentStatutEleve, false, E);
    const Cardinal Etablissement = Dorvan ? Precedente.IdentEtablissement
                                          : Translater(T, u"SuppressionEtablissementEleveAvantDorvan",
                                                       Precedente.IdentEtablissement);
    X.ScolaritePrecedente.NumeroEtablissement = T.IdentVersNumero<TXiEtablissement>(Etablissement, false, E);
  }
  CopierChampsNetEnXi(T, Actuelle, X.ScolariteActive, E);
  CopierChampsNetEnXi(T, Precedente, X.ScolaritePrecedente, E);
  if constexpr (Dorvan) X.ScolaritePrecedente.NomClasse = N.ClasseAnneePrecedente;
  else X.ScolaritePrecedente.NomClasse = NomClasseAncienne(T, IdentClasseAnneePrecedente(N));

  const Cardinal Dernier =
      Dorvan ? N.DernierEtablissement
             : Translater(T, u"SuppressionEtablissementEleveAvantDorvan", N.DernierEtablissement);
  X.NumeroDernierEtablissement = T.IdentVersNumero<TXiEtablissement>(Dernier, false, E);

  // Attestations.
  if constexpr (Dorvan) {
    AttestationDepuisCardinal(T, N.ASSR1, X.ASSR1, u"ASSR1", E);
    AttestationDepuisCardinal(T, N.ASSR2, X.ASSR2, u"ASSR2", E);
    AttestationDepuisCardinal(T, N.PSC1, X.PSC1, u"PSC1", E);
  } else {
    const bool Niveau1 = N.NiveauASSR == ASSR_Niveau1 || N.NiveauASSR == ASSR_Tous;
    const bool Niveau2 = N.NiveauASSR == ASSR_Niveau2 || N.NiveauASSR == ASSR_Tous;
    if (Niveau1) X.ASSR1 = ATT_Delivree;
    if (Niveau2) X.ASSR2 = ATT_Delivree;
    X.PSC1 = N.TitulaireAFPS ? ATT_Delivree : ATT_NonRempli;
  }

  // The address the record held inline, its town from the town label.
  TypeCoordonnees Coordonnees = NouvellesCoordonnees(T);
  Coordonnees.Adresse1 = Texte(N.Adresse1);
  Coordonnees.Adresse2 = Texte(N.Adresse2);
  Coordonnees.Adresse3 = Texte(N.Adresse3);
  Coordonnees.Adresse4 = Texte(N.Adresse4);
  Coordonnees.CodePostal = Texte(N.CodePostal);
  if (auto* Villes = ConvertisseurAvantDorvan<TConvertisseurVilleDepartement>(T.GetConvertisseurs(),
                                                                              CNomConvertisseurVilleDepartement))
    Villes->ConvertirDepuisLibelles(T.GetBaseXi(), Texte(N.Ville), Coordonnees.NumeroVille,
                                    Coordonnees.NumeroDepartement);
  if constexpr (Dastrel)
    Coordonnees.NumeroPays = T.IdentVersNumero<TXiPays>(N.NumeroPays, false, E);
  else
    Coordonnees.NumeroPays = T.IdentVersNumero<TXiPays>(N.IdentPays, false, E);
  Coordonnees.Email = Texte(N.Email);
  Coordonnees.TelephonePortable.Indicatif = Texte(N.TelephonePortable.Indicatif);
  Coordonnees.TelephonePortable.Numero = Texte(N.TelephonePortable.Numero);
  Coordonnees.SMSAutorise = N.SMSAutorise;
  if constexpr (Dorvan)
    Coordonnees.EmailAutorise = N.EmailAutorise;
  else
    Coordonnees.EmailAutorise = !Coordonnees.Email.empty();
  if (CoordonneesRenseignees(Coordonnees, !Texte(N.Ville).empty()))
    X.NumeroCoordonnees = CreerCoordonneesEleve(T, Coordonnees);

  if constexpr (Dastrel) {
    X.NumeroExamenScolaire = T.IdentVersNumero<TXiExamenScolaire>(N.NumeroExamenScolaire, false, E);
    // A teacher edition's file holds no logins: the student's own and workspace login records
    // are made from his names, as for an empty stored login (both are required, the base could
    // not be written without them).
    CreerAuthentifiantsEleveDepuisNoms(T, X);
  } else {
    // The logins: the own one as stored, the workspace one with a new password, and for 11 and
    // later the CAS one with a new password; those of bases below 11 in their older forms.
    TypeLoginCrypte Login, LoginENT;
    TypeMotDePasseCrypte MotDePasse;
    if constexpr (Avant11) {
      Login.DepuisAncienFormat(N.Login.FOctets.data(), 35);
      LoginENT.DepuisAncienFormat(N.LoginENT.FOctets.data(), 35);
      MotDePasse.DepuisAncienFormat(N.MotDePasse.FOctets.data(), 15, true);
    } else {
      Login = N.Login;
      LoginENT = N.LoginENT;
      MotDePasse = N.MotDePasse;
    }
    X.NumeroAuthentifiant = CreerAuthentifiantEleve(T, X, GAut_Dorvan, Login, MotDePasse, N.MasquerMDP);
    X.NumeroAuthentifiantENT =
        CreerAuthentifiantEleve(T, X, GAut_ENT, LoginENT, GenererMotDePasseSelonGenre(GAut_ENT), false);
    if constexpr (!Avant11)
      X.NumeroAuthentifiantCAS =
          CreerAuthentifiantEleve(T, X, GAut_CAS, N.LoginCAS, GenererMotDePasseSelonGenre(GAut_CAS), false);

    X.NumeroExamenScolaire = T.IdentVersNumero<TXiExamenScolaire>(N.IdentExamenScolaire, false, E);
    X.NumeroDossierMedical = T.IdentVersNumero<TXiDossierMedical>(N.IdentDossierMedical, false, E);
    X.NumeroProvenance = T.IdentVersNumero<TXiProvenance>(N.IdentProvenance, false, E);
    X.NumeroMotifDeSortie = T.IdentVersNumero<TXiMotifDeSortie>(N.IdentMotifDeSortie, false, E);
    // The national identifier is the reserved one; the in-memory IdentSconet stays 0.
    X.IdPrv = N.IdentSconet;
    X.IdentSconet = 0;
    // Regimes below 12: day i of the stored week (0 Monday) goes to the grid's day of that
    // weekday (from 12 the copy takes them as stored).
    if constexpr (!Dorvan) {
      auto* Base = dynamic_cast<TBaseXiVlt*>(T.GetBaseXi());
      const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
      for (Integer Jour = 0; Jour < 7; ++Jour) {
        const Integer Indice = Grille ? Grille->IndiceGrilleDeJourDepuisLundi(Jour) : Jour;
        if (Indice >= 0 && Indice < 7)
          X.RegimeHebdomadaire[static_cast<TypeJourGrille>(Indice)] = N.RegimeHebdomadaire[static_cast<TypeJourGrille>(Jour)];
      }
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout classes

QV_CONVERSIONS_Eleve

void TNetEleveVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                  const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  const auto& N = *static_cast<const TypeNetEleveVLTAvant11_0_0*>(ANet);
  auto* Familles = ConvertisseurAvantDorvan<TResponsablesAvantDorvan>(GetConvertisseurs(), CNomResponsablesAvantDorvan);
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (N.IdentResponsables == 0 || !Familles || !Services) return;
  for (const TypeResponsableFamilleAvantDorvan& R : Familles->Responsables(N.IdentResponsables)) {
    TypeRelationEleveResponsable Relation;
    Relation.NumeroEleve = ANumero;
    Relation.NumeroResponsable = R.NumeroResponsable;
    Relation.ResponsableLegal = R.Rang;
    const Cardinal Lien = R.Rang == 1 ? N.LiensDeParente.Lien1 : R.Rang == 2 ? N.LiensDeParente.Lien2 : 0;
    TRef<IErreur> ErreurLien;
    Relation.NumeroLienParente = IdentVersNumero<TXiLienParente>(Lien, false, ErreurLien);
    Relation.DestinataireBulletin = R.DestinataireBulletin;
    Relation.DestinataireInfosEleve = R.DestinataireInfosEleve;
    Relation.DestinataireInfosProfesseur = R.DestinataireInfosProfesseur;
    Relation.DestinataireInfosRencontre = false;
    Relation.AccesEspaceParents = true;
    // A link or a flag the services refuse leaves the student as read.
    try {
      Services->CreerRelationEleveResponsable(GetBaseXi(), Relation);
    } catch (const Exception&) {
    }
    if (R.DestinataireInfosEleve) {
      try {
        Services->ModifierDestinataireInfosGenerales(GetBaseXi(), R.NumeroResponsable, true);
      } catch (const Exception&) {
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Converter and instantiator

TNetXi* TInstanciateurEleve::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (Table && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({20})) &&
      Table->GetConvertisseurs())
    Table->GetConvertisseurs()->AjouterTranslateur(CNomConvertisseurEleveHistorique,
                                                   TRef<IInterface>(qv::Creer<TConvertisseurEleveHistorique>().get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(ELEVE, &TInstanciateurEleve::Instancier)

}  // namespace qv
