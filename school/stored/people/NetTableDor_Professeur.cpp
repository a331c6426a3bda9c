#include "school/stored/people/NetTableDor_Professeur.h"

#include <type_traits>

#include "common/TableCP_DozeZod.h"
#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/TableVlt_InfosProfesseur.h"
#include "school/stored/teaching/ConvertisseursProfesseurs.h"
#include "school/stored/core/DisciplinesKRT.h"
#include "store/ExceptionsNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

QV_RESOURCESTRING(SProfesseurNonEncoreDesigne, u"- Non encore désigné -")

Cardinal ChercherOuCreerVilleDeNaissance(TBaseXi* ABase, const String& ALieu) {
  auto* Villes = ABase ? ABase->ChercherTable<TXiVille>() : nullptr;
  if (!Villes || ALieu.empty()) return 0;
  if (const Cardinal Numero = Villes->ChercherParLibelleSansAccents(ALieu, false)) return Numero;
  auto* Departements = ABase->ChercherTable<TXiDepartement>();
  return VilleDepuisLibelle(ABase, ALieu, Departements ? Departements->ChercherParCode(u"") : 0);
}

namespace {

// The preferred subject of a stored ident: its article, else the default subject (the one the
// table keeps, else the subject with empty label and code already read), without error.
Cardinal MatierePreferee(const TNetXiDor& ATable, Cardinal AIdent) {
  const auto* Matieres = ATable.TableDeBase<TXiMatiere>();
  if (!Matieres) return 0;
  if (const Cardinal Numero = AIdent != 0 ? Matieres->NumeroDeIdent(AIdent) : 0) return Numero;
  if (const Cardinal Vide = Matieres->NumeroMatiereVide()) return Vide;
  return Matieres->ChercherParLibelleCode(String(), String());
}

// A constraints record of the table's defaults, completed by AFixer; raises as the table does.
template <class F>
Cardinal CreerContraintesProfesseur(const TNetXiDor& T, F AFixer) {
  auto* Table = T.TableDeBase<TXiContraintesProfesseur>();
  if (!Table) throw Exception(u"TXiContraintesProfesseur");
  TypeContraintesProfesseur C;
  Table->InitialiserContenu(C);
  AFixer(C);
  return Table->Creer(C);
}

// The current layout, the one before 21 and the shared format's before 20 (texts in fixed room,
// the birthplace as text in the last two): the fields the record holds alike copied, then those
// that compute.
template <class TNet>
void LireProfesseur(const TNetXiDor& T, const TNet& N, TypeProfesseur& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (requires { N.LieuNaissance; }) {
    String Lieu;
    ChampNetEnXi(N.LieuNaissance, Lieu);
    X.NumeroVilleNaissance = ChercherOuCreerVilleDeNaissance(T.GetBaseXi(), Lieu);
  }
  X.NumeroMatierePref = MatierePreferee(T, N.IdentMatierePref);
  // The teachers' constraints live in memory only until their own stored table exists: a teacher
  // whose constraints record is not in memory (a base read back) gets one of the defaults.
  X.NumeroContraintes = T.IdentVersNumero<TXiContraintesProfesseur>(N.IdentContraintes, false, E);
  if (X.NumeroContraintes == 0) X.NumeroContraintes = CreerContraintesProfesseur(T, [](TypeContraintesProfesseur&) {});
}

template <class TNet>
void ConvertirProfesseurAvant21(const TNetXiDor& T, const TNet& N, TypeProfesseur& X, TRef<IErreur>& E, Integer) {
  LireProfesseur(T, N, X, E);
}

QV_RESOURCESTRING(SPbConversionBase, u"Pb conversion base")
QV_RESOURCESTRING(SCreationAuthentifiantDastrelImpossible, u"Créetion de AuthentifiantDastrel imposssible")
QV_RESOURCESTRING(SCreationContrainteProfesseurImpossible, u"Erreur de création de la contrainte professeur")
QV_RESOURCESTRING(SRecuperationInfosProfesseurNonFaite, u"Récupération des données infos Professeur non faites")

// An error of the older teachers' conversion, under its title with the table's class name,
// added after the record's earlier errors.
void AjouterErreurConversion(TRef<IErreur>& AErreur, const String& AMessage) {
  const TRef<IErreur> Erreur =
      NouvelleErreur(Texte(SPbConversionBase) + u" - " + String(TXiProfesseur::Classe().NomClasse()) + u" : " + AMessage);
  if (AErreur)
    AErreur->AjouterResultat(Erreur.get());
  else
    AErreur = Erreur;
}

// A teacher's login record of that kind (see CreerAuthentifiantPersonnelProfs).
Cardinal CreerAuthentifiantProfesseur(const TNetXiDor& T, const TypeProfesseur& X, TypeGenreAuthentifiant AGenre,
                                      const TypeMotDePasseCrypte* AMotDePasse = nullptr, Boolean AMasquerMDP = false) {
  return CreerAuthentifiantPersonnelProfs(T.GetBaseXi(), X.Nom, X.Prenom, AGenre, AMotDePasse, AMasquerMDP);
}

// The same, a refusal journalled under ALieu and giving 0 (the teacher is kept without it).
Cardinal CreerAuthentifiantProfesseurOuZero(const TNetXiDor& T, const TypeProfesseur& X, TypeGenreAuthentifiant AGenre,
                                            const char16_t* ALieu) {
  try {
    return CreerAuthentifiantProfesseur(T, X, AGenre);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(ALieu);
    return 0;
  }
}

// A login record whose login was reset (its clear login begins with "1RAZ") gets a new login
// made from the teacher's names for its kind, through the login service; a refusal keeps the
// record as it is (journalled). The clear login is only compared in memory, never written out.
void RenouvelerLoginRAZ(const TNetXiDor& T, Cardinal ANumeroAuthentifiant, const TypeProfesseur& X) {
  const auto* Authentifiants = T.TableDeBase<TXiAuthentifiant>();
  if (ANumeroAuthentifiant == 0 || !Authentifiants || !Authentifiants->ArticleExiste(ANumeroAuthentifiant)) return;
  TypeAuthentifiant A = Authentifiants->Lire(ANumeroAuthentifiant);
  if (!A.Login.GetValeur().starts_with(u"1RAZ")) return;
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) throw Exception(u"IServiceAuthentifiant");
    A.Login = GenererLoginSelonGenre(*Authentifiants, X.Nom, X.Prenom, A.GenreAuthentifiant, A.GenreConnexion);
    Services->ModifierAuthentifiant(T.GetBaseXi(), ANumeroAuthentifiant, A);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"RenouvelerLoginRAZ");
  }
}

// The identity data these bases kept apart from the teacher, from the older table's row that
// the record names (required): the reset logins made anew, then the login records, contact and
// the other fields copied. Nothing when the older table is absent; a row missing or unreadable
// adds the conversion error.
void RecupererInfosProfesseurVlt(const TNetXiDor& T, Cardinal AIdentInfos, TypeProfesseur& X, TRef<IErreur>& E) {
  const auto* Infos = T.TableDeBase<TXiInfosProfesseurVltAvantDorvan>();
  if (!Infos) return;
  const Cardinal Numero =
      T.IdentVersNumero<TXiInfosProfesseurVltAvantDorvan>(AIdentInfos, true, E, u"IdentInfosProfesseur", X.Ident);
  if (Numero == 0 || !Infos->ArticleExiste(Numero)) {
    AjouterErreurConversion(E, Texte(SRecuperationInfosProfesseurNonFaite));
    return;
  }
  const TypeInfosProfesseurVltAvantDorvan I = Infos->Lire(Numero);
  for (const Cardinal A : {I.NumeroAuthentifiant, I.NumeroAuthentifiantENT, I.NumeroAuthentifiantCAS})
    RenouvelerLoginRAZ(T, A, X);
  X.NumeroAuthentifiant = I.NumeroAuthentifiant;
  X.NumeroAuthentifiantENT = I.NumeroAuthentifiantENT;
  X.NumeroAuthentifiantCAS = I.NumeroAuthentifiantCAS;
  X.NumeroCoordonnees = I.NumeroCoordonnees;
  X.NUMEN = I.NUMEN;
  X.ParametresInternet = I.ParametresInternet;
  X.DestinataireInfosGenerales = I.DestinataireInfosGenerales;
  X.DestinataireInfosParent = I.DestinataireInfosParents;
  X.ConsultationCDTAutorisee = I.ConsultationCDTAutorisee;
  X.CodeProfesseur = I.CodeProfesseur;
  X.DateDerniereTentativeAuthentification = I.DateDerniereTentativeAuthentification;
  X.TentativeConnexionCompteAvecEchec = I.TentativeConnexionCompteAvecEchec;
}

// A teacher who had left, moved to the former teachers: the new article's ident, 0 when the
// service refuses (journalled).
Cardinal SeparerProfesseurHistorique(const TNetXiDor& T, const TypeProfesseur& X) {
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    const auto* Historiques = T.TableDeBase<TXiProfesseurHistorique>();
    if (!Services || !Historiques) throw Exception(u"IServiceProfesseurHistorique");
    return Historiques->IdentDeNumero(
        Services->CreerProfesseurHistorique(T.GetBaseXi(), X.Nom, X.Prenom, X.NumeroCivilite));
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"SeparerProfesseurHistorique");
    return 0;
  }
}

// This product's layouts below 12.
template <class TNet>
void ConvertirProfesseurVlt(const TNetXiDor& T, const TNet& N, TypeProfesseur& X, TRef<IErreur>& E, Integer) {
  constexpr bool Avant11 = !std::is_same_v<TNet, TypeNetProfesseurVLTAvant12_0_0>;
  // The ident, names and generation, and the references in their stored order, each error
  // added in that order: the rights profile (required below 11), the civility, the discipline.
  CopierChampsNetEnXi(T, N, X, E);
  X.NumeroCivilite = CiviliteRenseignee(T, X.NumeroCivilite);
  if constexpr (!Avant11) {
    // In 11.x a current teacher without a known profile takes the first built-in one.
    TRef<IErreur> Ignoree;
    X.NumeroAutorisation = T.IdentVersNumero<TXiAutorisationProfesseur>(N.IdentAutorisation, false, Ignoree);
    if (const auto* Autorisations = T.TableDeBase<TXiAutorisationProfesseur>();
        Autorisations && X.NumeroAutorisation == 0 && !N.Historique)
      X.NumeroAutorisation = Autorisations->GetProfilPredefini1();
  }
  // The teacher-edition password: the older 16-byte form widened (length 15, case kept).
  TypeMotDePasseCrypte MotDePasse;
  if constexpr (Avant11)
    MotDePasse.DepuisAncienFormat(N.MotDePasse.FOctets.data(), 15, true);
  else
    MotDePasse = N.MotDePasse;
  // A teacher who had left goes to the former teachers and is not loaded here; the tables that
  // refer to teachers find the ident kept for each older one. When the former teacher cannot be
  // made, the teacher is loaded as a current one rather than lost.
  auto* Historique = ConvertisseurAvantDorvan<TConvertisseurRessourceHistorique>(T.GetConvertisseurs(),
                                                                                 CNomConvertisseurProfesseurHistorique);
  if (N.Historique) {
    if (const Cardinal Ident = SeparerProfesseurHistorique(T, X)) {
      if (Historique) Historique->ModifierTranslationHistorique(N.Ident, Ident, true);
      E = TRef<IErreur>(qv::Creer<TErreurAbandonLectureArticle>().get());
      return;
    }
  }
  if (Historique) Historique->ModifierTranslationHistorique(N.Ident, N.Ident, false);
  if (E) return;
  if constexpr (std::is_same_v<TNet, TypeNetProfesseurDastrelVLTAvant11_0_0>) {
    // A teacher edition's file holds no teachers' details: the teacher's own and workspace login
    // records are made from his names, as for a teacher created today (both are required, the
    // base could not be written without them).
    X.NumeroAuthentifiant = CreerAuthentifiantProfesseurOuZero(T, X, GAut_Dorvan, u"ConvertirProfesseurVlt");
    X.NumeroAuthentifiantENT = CreerAuthentifiantProfesseurOuZero(T, X, GAut_ENT, u"ConvertirProfesseurVlt");
  } else {
    RecupererInfosProfesseurVlt(T, N.IdentInfosProfesseur, X, E);
  }
  if (E) return;
  try {
    X.NumeroAuthentifiantDastrel = CreerAuthentifiantProfesseur(T, X, GAut_Dastrel, &MotDePasse, N.MasquerMDP);
  } catch (const std::exception&) {
    X.NumeroAuthentifiantDastrel = 0;
    AjouterErreurConversion(E, Texte(SCreationAuthentifiantDastrelImpossible));
    return;
  }
  try {
    X.NumeroContraintes = CreerContraintesProfesseur(T, [](TypeContraintesProfesseur&) {});
  } catch (const std::exception&) {
    AjouterErreurConversion(E, Texte(SCreationContrainteProfesseurImpossible));
  }
}

// The built-in articles of TTable made, not read-only; a failure journalled.
template <class TTable>
void InitialiserArticlesInitiauxApresProfesseurs(TBaseXi* ABase) {
  try {
    if (ABase && ABase->ChercherTable<TTable>()) ABase->InitialiserArticlesInitiaux(&TTable::Classe(), false);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"InitialiserArticlesInitiaux " + String(TTable::Classe().NomClasse()));
  }
}

// Every teacher whose AChamp names no article of ATable takes ADefaut (nothing when either is
// missing).
template <class TTable>
void CompleterProfesseurs(TBaseXi* ABase, const TTable* ATable, Cardinal ADefaut, Cardinal TypeProfesseur::*AChamp) {
  if (!ATable || ADefaut == 0) return;
  ModifierProfesseursCharges(ABase, [&](TypeProfesseur& P) {
    if (P.*AChamp != 0 && ATable->ArticleExiste(P.*AChamp)) return false;
    P.*AChamp = ADefaut;
    return true;
  });
}

}  // namespace

void InitialiserAutorisationsApresProfesseursKRT(TBaseXi* ABase) {
  InitialiserArticlesInitiauxApresProfesseurs<TXiAutorisationProfesseur>(ABase);
  // The teachers were read, and the built-in empty teacher tried, before the profiles' built-in
  // articles existed: each teacher read takes the first built-in profile now (a profile is
  // required, the base could not be written without it), then the teachers' built-in articles
  // are made (the tables read later, the classes first, refer to them).
  const auto* Autorisations = ABase ? ABase->ChercherTable<TXiAutorisationProfesseur>() : nullptr;
  CompleterProfesseurs(ABase, Autorisations, Autorisations ? Autorisations->GetProfilPredefini1() : 0,
                       &TypeProfesseur::NumeroAutorisation);
  InitialiserArticlesInitiauxApresProfesseurs<TXiProfesseur>(ABase);
}

void InitialiserStatutsApresProfesseursVlt(TBaseXi* ABase) {
  InitialiserArticlesInitiauxApresProfesseurs<TXiStatut>(ABase);
  // These layouts hold no status, and the built-in empty teacher was made before the statuses'
  // built-in articles: every teacher without one takes the definitive status, as a teacher made
  // today does (a status is required, the base could not be written without it).
  const auto* Statuts = ABase ? ABase->ChercherTable<TXiStatut>() : nullptr;
  CompleterProfesseurs(ABase, Statuts, Statuts ? Statuts->GetStatutDefinitif() : 0, &TypeProfesseur::NumeroStatut);
}

QV_CONVERSIONS_Professeur

void TNetProfesseurKRTAvant1600::ConvertirNetEnXi(const TypeNetProfesseurKRTAvant1600& N, TypeProfesseur& X,
                                                  TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  String Lieu;
  ChampNetEnXi(N.LieuNaissance, Lieu);
  X.NumeroVilleNaissance = ChercherOuCreerVilleDeNaissance(GetBaseXi(), Lieu);
  X.NumeroCivilite = CiviliteRenseignee(*this, IdentVersNumero<TXiCivilite>(N.IdentCivilite, false, E));
  X.NumeroDiscipline = DisciplineKRTAvant1600(*this, N.IdentDiscipline, true, E, N.Ident);
  X.NumeroMatierePref = MatierePreferee(*this, N.IdentMatierePref);
  if (const auto* Autorisations = TableDeBase<TXiAutorisationProfesseur>())
    X.NumeroAutorisation = Autorisations->GetProfilPredefini1();
  // What the record held inline becomes articles of their own; a failure ends these steps,
  // keeping what was set (journalled).
  try {
    X.NumeroContraintes = CreerContraintesProfesseur(*this, [&](TypeContraintesProfesseur& C) {
      CopierChampsNetEnXi(*this, N, C, E);
    });
    String Email;
    ChampNetEnXi(N.EMail, Email);
    if (!Email.empty() || N.AccepteSMS) {
      const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
      auto* Coordonnees = TableDeBase<TXiCoordonnees>();
      if (!Services || !Coordonnees) throw Exception(u"IServiceCoordonnees");
      TypeCoordonnees C;
      Coordonnees->InitialiserContenu(C);
      C.SMSAutorise = N.AccepteSMS;
      C.Email = Email;
      C.EmailAutorise = !Email.empty();
      X.NumeroCoordonnees = Services->CreerCoordonnees(GetBaseXi(), C);
    }
    const auto Authentifiant = [&](TypeGenreAuthentifiant AGenre) {
      return CreerAuthentifiantProfesseurOuZero(*this, X, AGenre, u"TNetProfesseurKRTAvant1600");
    };
    X.NumeroAuthentifiant = Authentifiant(GAut_Dorvan);
    X.NumeroAuthentifiantENT = Authentifiant(GAut_ENT);
    X.NumeroAuthentifiantDastrel = Authentifiant(GAut_Dastrel);
    String Inspecteur;
    ChampNetEnXi(N.NomInspecteur, Inspecteur);
    if (auto* C = ConvertisseurAvantDorvan<TConvertisseurInspecteurPedagogique>(GetConvertisseurs(),
                                                                               CNomConvertisseurInspecteurKRT))
      X.NumeroInspecteur = C->ConvertirDepuisNom(Inspecteur);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetProfesseurKRTAvant1600");
  }
}

void TNetProfesseur::ConvertirNetEnXi(const TypeNetProfesseur& ANet, TypeProfesseur& AXi, TRef<IErreur>& AErreur,
                                      Integer) {
  LireProfesseur(*this, ANet, AXi, AErreur);
}

void TNetProfesseur::ConvertirXiEnNet(const TypeProfesseur& X, TypeNetProfesseur& N, TRef<IErreur>& E, Cardinal,
                                      Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.IdentMatierePref = NumeroVersIdent<TXiMatiere>(X.NumeroMatierePref, true, E);
  N.IdentContraintes = NumeroVersIdent<TXiContraintesProfesseur>(X.NumeroContraintes, true, E);
}

Cardinal TGestionnaireArticlesInitiauxProfesseur::ChercherOuCreerProfesseur(bool ALectureSeule, const String& ANom,
                                                                            Integer ANombreDOccurences) const {
  TXiProfesseur* Table = BaseXiDor().Table<TXiProfesseur>();
  if (!Table) return 0;
  const Cardinal Existant = Table->ChercherParNomPrenom(ANom, String());
  if (Existant != 0 || ALectureSeule) return Existant;
  TypeProfesseur Professeur;
  Table->InitialiserContenu(Professeur);
  Professeur.Nom = ANom;
  Professeur.NombreDOccurences = ANombreDOccurences;
  return CreerParServices(u"TGestionnaireArticlesInitiauxProfesseur", [&](IServicesConversionNet& S, TBaseXi* B) {
    return S.CreerProfesseur(B, Professeur);
  });
}

void TGestionnaireArticlesInitiauxProfesseur::InitialiserArticlesSysteme(bool ALectureSeule) {
  if (TXiProfesseur* Table = BaseXiDor().Table<TXiProfesseur>())
    Table->SetNumeroProfesseurVide(ChercherOuCreerProfesseur(ALectureSeule, String(), 1));
}

void TGestionnaireArticlesInitiauxProfesseur::InitialiserArticlesPredefinis(bool ALectureSeule) {
  if (FProduit != PQV_KRT) return;
  if (TXiProfesseur* Table = BaseXiDor().Table<TXiProfesseur>())
    Table->SetNumeroProfesseurNonDesigne(ChercherOuCreerProfesseur(ALectureSeule, Texte(SProfesseurNonEncoreDesigne), 300));
}

TNetXi* TInstanciateurProfesseur::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr) {
    TBaseXi* Base = ANetBase->GetBaseXi();
    if (ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({12}))) {
      if (!C->Get(CNomConvertisseurProfesseurHistorique))
        C->AjouterTranslateur(CNomConvertisseurProfesseurHistorique,
                              TRef<IInterface>(Creer<TConvertisseurRessourceHistorique>().get()));
      if (!C->Get(CNomConvertisseurMatierePasEncoreLue))
        C->AjouterTranslateur(CNomConvertisseurMatierePasEncoreLue,
                              TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                  Construire<TConvertisseurMatierePasEncoreLueVltAvant12>(Base, ANetBase->EstBaseDastrel()))));
    }
    if (!C->Get(CNomConvertisseurInspecteurKRT))
      C->AjouterTranslateur(CNomConvertisseurInspecteurKRT,
                            TRef<IInterface>(Creer<TConvertisseurInspecteurPedagogique>(Base).get()));
  }
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiProfesseur::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxProfesseur>(Base, ANetBase->GetProduitOrigine()).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(PROFESSEUR, &TInstanciateurProfesseur::Instancier)

}  // namespace qv
