#include "admin/export/ExportIdentifiantsVeltrac.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/TravailArrierePlan.h"
#include "core/config/ChangementDeLangue.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/ClientHttp.h"
#include "admin/served/ParametresTachesAutoBase.h"
#include "core/base/DateHeure.h"
#include "core/base/ReglageTexte.h"
#include "core/base/Unicode.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/Xml.h"
#include "school/services/communication/I_ServiceGestionExportDonneesVersENT.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"

namespace qv {

namespace {

TReglageTexte& UrlSchema() {
  static TReglageTexte LUrl(CUrlSchemaIdentifiantsCasParDefaut);
  return LUrl;
}

// "%.4d-%.2d-%.2d"; empty for a zero or negative date.
String TexteDate(TDateTime ADate) {
  if (!(ADate > 0)) return {};
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  char Tampon[24];  // room for any three words, though a decoded date needs 11
  std::snprintf(Tampon, sizeof Tampon, "%.4d-%.2d-%.2d", int(A), int(M), int(J));
  return Utf8VersString(Tampon);
}

// Writes the sections of one school base.
class TRedacteurExport {
 public:
  TRedacteurExport(TBaseXiDor* ABase, bool AInclureIdCasRenseignes)
      : FBase(ABase), FInclure(AInclureIdCasRenseignes) {}

  void Ecrire(TNoeudXml& ARacine) {
    Enseignants(ARacine.AjouterElement(u"Enseignants"));
    Eleves(ARacine.AjouterElement(u"Eleves"));
    Responsables(ARacine.AjouterElement(u"Responsables"));
    MaitresStage(ARacine.AjouterElement(u"MaitresStage"));
    Inspecteurs(ARacine.AjouterElement(u"InspecteursPedagogiques"));
    Personnels(ARacine.AjouterElement(u"Personnels"));
  }

 private:
  template <class T>
  T& Table() const {
    return *FBase->Table<T>();
  }
  // The person's login of that kind, deciphered; empty when he has none.
  template <class TRequetes>
  String Login(Cardinal ANumero, TypeGenreAuthentifiant AGenre) const {
    const TRequetes* R = FBase->Requetes<TRequetes>();
    if (!R) return {};
    TypeAuthentifiant A;
    R->LireAuthentifiantDePersonne(ANumero, AGenre, A);
    return A.Login.GetValeur();
  }
  template <class TRequetes>
  void Identifiants(TNoeudXml& AElement, Cardinal ANumero) const {
    AElement.DefinirAttribut(u"IdVeltrac", Login<TRequetes>(ANumero, GAut_ENT));
    const String Cas = Login<TRequetes>(ANumero, GAut_CAS);
    if (!Cas.empty()) AElement.DefinirAttribut(u"IdCas", Cas);
  }
  static void Toujours(TNoeudXml& AParent, StringView ANom, const String& AValeur) {
    TNoeudXml E = AParent.AjouterElement(ANom);
    E.AjouterTexte(AValeur);
  }
  static void SiRenseigne(TNoeudXml& AParent, StringView ANom, const String& AValeur) {
    if (!AValeur.empty()) Toujours(AParent, ANom, AValeur);
  }
  // A person's element with his identifiers, names and postal code (guardians, tutors, inspectors,
  // staff).
  template <class TRequetes>
  TNoeudXml Personne(TNoeudXml& ASection, StringView AElement, Cardinal ANumero, const String& ANom,
                     const String& APrenom, Cardinal ACoordonnees) const {
    TNoeudXml E = ASection.AjouterElement(AElement);
    Identifiants<TRequetes>(E, ANumero);
    Toujours(E, u"Nom", ANom);
    Toujours(E, u"Prenom", APrenom);
    SiRenseigne(E, u"CodePostal", CodePostal(ACoordonnees));
    return E;
  }
  String CodePostal(Cardinal ACoordonnees) const {
    TypeCoordonnees C{};
    return ACoordonnees != 0 && Table<TXiCoordonnees>().LireSiExiste(ACoordonnees, C) ? C.CodePostal : String();
  }
  // Each article of T in the order of AIndex that the export keeps (no CAS record, unless asked).
  template <class T, class F>
  void Parcourir(TIndexXi* AIndex, F&& AEcrire) const {
    T& Personnes = Table<T>();
    TypeParcoursXi P;
    Personnes.InitialiserParcoursIndex(AIndex, P);
    typename T::TEnregistrement R;
    while (Personnes.SuivantEtLire(P, R))
      if (FInclure || R.NumeroAuthentifiantCAS == 0) AEcrire(P.FNumero, R);
  }

  void Enseignants(TNoeudXml ASection) {
    TXiProfesseur& T = Table<TXiProfesseur>();
    Parcourir<TXiProfesseur>(T.FIndexNomPrenom, [&](Cardinal N, const TypeProfesseur& R) {
      if (N == T.NumeroProfesseurVide() || N == T.NumeroProfesseurNonDesigne()) return;
      TNoeudXml E = ASection.AjouterElement(u"Enseignant");
      Identifiants<TRequetesAuthentifiantProfesseur>(E, N);
      SiRenseigne(E, u"NUMEN", R.NUMEN);
      Toujours(E, u"Nom", R.Nom);
      Toujours(E, u"Prenom", R.Prenom);
      SiRenseigne(E, u"CodePostal", CodePostal(R.NumeroCoordonnees));
      SiRenseigne(E, u"DateNaissance", TexteDate(R.DateNaissance));
    });
  }
  void Eleves(TNoeudXml ASection) {
    const TRequetesEleveVlt* Classes = FBase->Requetes<TRequetesEleveVlt>();
    Parcourir<TXiEleve>(Table<TXiEleve>().FIndexNomPrenomNaissance, [&](Cardinal N, const TypeEleve& R) {
      TNoeudXml E = ASection.AjouterElement(u"Eleve");
      Identifiants<TRequetesAuthentifiantEleve>(E, N);
      SiRenseigne(E, u"INE", R.NumeroNational);
      Toujours(E, u"Nom", R.Nom);
      Toujours(E, u"Prenom", R.Prenom);
      SiRenseigne(E, u"CodePostal", CodePostal(R.NumeroCoordonnees));
      Toujours(E, u"DateNaissance", TexteDate(R.InfoNaissance.Date));
      Toujours(E, u"Sexe", R.InfoNaissance.Sexe ? u"Feminin" : u"Masculin");
      const TypeEnsembleCardinal Annee = Classes ? Classes->ClassesDEleveSurAnnee(N) : TypeEnsembleCardinal();
      TypeClasse C{};
      if (Annee.Count() > 0 && Table<TXiClasse>().LireSiExiste(Annee.GetElement(0), C)) Toujours(E, u"Classe", C.Nom);
    });
  }
  void Responsables(TNoeudXml ASection) {
    const TXiRelationEleveResponsable& Liens = Table<TXiRelationEleveResponsable>();
    Parcourir<TXiResponsable>(Table<TXiResponsable>().FIndexNom, [&](Cardinal N, const TypeResponsable& R) {
      TNoeudXml E =
          Personne<TRequetesAuthentifiantResponsable>(ASection, u"Responsable", N, R.Nom, R.Prenoms, R.NumeroCoordonnees);
      TNoeudXml De = E.AjouterElement(u"ResponsableDe");
      TCardinalDynArray Enfants = Liens.GetElevesDeResponsable(N);
      std::sort(Enfants.begin(), Enfants.end());
      for (const Cardinal Eleve : Enfants) {
        TNoeudXml D = De.AjouterElement(u"EleveDuResponsable");
        Identifiants<TRequetesAuthentifiantEleve>(D, Eleve);
      }
    });
  }
  void MaitresStage(TNoeudXml ASection) {
    Parcourir<TXiMaitreDeStage>(Table<TXiMaitreDeStage>().FIndexNom, [&](Cardinal N, const TypeMaitreDeStage& R) {
      TNoeudXml E =
          Personne<TRequetesAuthentifiantMaitreDeStage>(ASection, u"MaitreStage", N, R.Nom, R.Prenoms, R.NumeroCoordonnees);
      TypeEntreprise Ent{};
      Toujours(E, u"Entreprise",
               R.NumeroEntreprise != 0 && Table<TXiEntreprise>().LireSiExiste(R.NumeroEntreprise, Ent) ? Ent.RaisonSociale
                                                                                                     : String());
    });
  }
  void Inspecteurs(TNoeudXml ASection) {
    const TXiRelationInspecteurDiscipline& Liens = Table<TXiRelationInspecteurDiscipline>();
    Parcourir<TXiInspecteurPedagogique>(
        Table<TXiInspecteurPedagogique>().FIndexNomPrenom, [&](Cardinal N, const TypeInspecteurPedagogique& R) {
          TNoeudXml E = Personne<TRequetesAuthentifiantInspecteur>(ASection, u"InspecteurPedagogique", N, R.Nom,
                                                                    R.Prenom, R.NumeroCoordonnees);
          TNoeudXml Disciplines = E.AjouterElement(u"Disciplines");
          for (const Cardinal D : Liens.GetDisciplinesDInspecteur(N)) {
            TypeDiscipline Discipline{};
            if (!Table<TXiDiscipline>().LireSiExiste(D, Discipline)) continue;
            TNoeudXml X = Disciplines.AjouterElement(u"Discipline");
            X.DefinirAttribut(u"Code", Discipline.Nom);
            X.AjouterTexte(Discipline.Libelle);
          }
        });
  }
  void Personnels(TNoeudXml ASection) {
    Parcourir<TXiPersonnel>(Table<TXiPersonnel>().FIndexNomPrenom, [&](Cardinal N, const TypePersonnel& R) {
      TNoeudXml E =
          Personne<TRequetesAuthentifiantPersonnel>(ASection, u"Personnel", N, R.Nom, R.Prenom, R.NumeroCoordonnees);
      TypeFonctionPersonnel F{};
      if (R.NumeroFonction != 0 && Table<TXiFonctionPersonnel>().LireSiExiste(R.NumeroFonction, F))
        Toujours(E, u"Fonction", F.Nom);
    });
  }

  TBaseXiDor* FBase;
  bool FInclure;
};

}  // namespace

namespace {
TypeReglagesEnvoiExportIdentifiants& ReglagesEnvoi() {
  static TypeReglagesEnvoiExportIdentifiants LReglages;
  return LReglages;
}

// The key of that element of the section; false when it is absent or not a key.
bool LireCle(const TNoeudXml& ASection, StringView ANom, TypeEntierRsa2048& AExposant, TypeEntierRsa2048& AModulo) {
  const TNoeudXml Cle = EnfantNomme(ASection, ANom);
  String Exposant, Modulo;
  return !Cle.EstNul() && TexteEnfant(Cle, u"Exposant", Exposant) && TexteEnfant(Cle, u"Modulo", Modulo) &&
         EntierRsaDepuisHexa(Trim(Exposant), AExposant) && EntierRsaDepuisHexa(Trim(Modulo), AModulo);
}
}  // namespace

const TypeReglagesEnvoiExportIdentifiants& ReglagesEnvoiExportIdentifiants() { return ReglagesEnvoi(); }
void DefinirReglagesEnvoiExportIdentifiants(const TypeReglagesEnvoiExportIdentifiants& AReglages) {
  ReglagesEnvoi() = AReglages;
}

bool EntierRsaDepuisHexa(StringView AHexa, TypeEntierRsa2048& AEntier) {
  constexpr size_t CChiffres = 2 * sizeof(TypeBlocRsa2048);
  if (AHexa.empty() || AHexa.size() > CChiffres) return false;
  const String Complet = String(CChiffres - AHexa.size(), u'0') + MajusculesAscii(AHexa);
  TypeBlocRsa2048 Octets;
  try {
    HexaVersBinVerifie(Complet, Octets.data(), static_cast<Integer>(Octets.size()));
  } catch (const EConvertError&) {
    return false;
  }
  AEntier = EntierRsaDepuisOctetsGrandBoutiste(Octets.data());
  return true;
}

String UrlSchemaIdentifiantsCas() { return UrlSchema().Valeur(); }
void DefinirUrlSchemaIdentifiantsCas(const String& AUrl) {
  UrlSchema().Definir(AUrl.empty() ? String(CUrlSchemaIdentifiantsCasParDefaut) : AUrl);
}

void LireReglagesExportIdentifiants(IPersistanceParametresApplicatif* APersistance) {
  String Uri, Schema;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (APersistance && APersistance->ChercherSection(CSectionExportIdentifiantsCas, Section, Version, DepuisCollecteur)) {
    TexteEnfant(Section, u"UriEchanges", Uri);
    TexteEnfant(Section, u"UrlSchema", Schema);
  }
  DefinirUriEchangesIdentifiantsCas(String(Trim(Uri)));
  DefinirUrlSchemaIdentifiantsCas(String(Trim(Schema)));
  TypeReglagesEnvoiExportIdentifiants Envoi;
  if (!Section.EstNul()) {
    Envoi.AvecCleQuorvale = LireCle(Section, u"CleQuorvale", Envoi.ExposantQuorvale, Envoi.ModuloQuorvale);
    Envoi.AvecCleKosmos = LireCle(Section, u"CleKosmos", Envoi.ExposantKosmos, Envoi.ModuloKosmos);
    String Autorites;
    if (TexteEnfant(Section, u"FichierAutorites", Autorites)) Envoi.FichierAutorites = String(Trim(Autorites));
  }
  DefinirReglagesEnvoiExportIdentifiants(Envoi);
}

void TExportIdentifiantsVeltrac::Exporter(TBaseXiDor* ABaseXiDor, const TypeInfoExportCasIdProduit& AParametres,
                                          TBytes& AOctets, bool AInclureIdCasRenseignes) {
  AOctets.clear();
  const TRequetesEtablissementBase* Etablissements = ABaseXiDor->Requetes<TRequetesEtablissementBase>();
  const String UAI = Etablissements ? Etablissements->GetRNEPrincipal() : String();
  if (Trim(UAI).empty()) throw Exception(Texte(SExportSansUAI));
  if (Trim(AParametres.CodeRapprochement).empty()) throw Exception(Texte(SExportSansCodeRapprochement));
  const String Uri = UriEchangesIdentifiantsCas();
  TDocumentXml Document(u"RequeteIdentifiantsCas");
  TNoeudXml Racine = Document.Racine();
  Racine.DeclarerEspaceDeNoms(u"", Uri);
  Racine.DeclarerEspaceDeNoms(u"xsi", u"http://www.w3.org/2001/XMLSchema-instance");
  Racine.DefinirAttribut(u"xsi:schemaLocation", Uri + u" " + UrlSchemaIdentifiantsCas());
  Racine.DefinirAttribut(u"CodeEtablissement", UAI);
  Racine.DefinirAttribut(u"CodeRapprochement", AParametres.CodeRapprochement);
  TRedacteurExport(ABaseXiDor, AInclureIdCasRenseignes).Ecrire(Racine);
  const std::string Octets = Document.VersOctets(false);
  AOctets.assign(Octets.begin(), Octets.end());
}

void TExportIdentifiantsVeltrac::ExporterEtChiffrer(TBaseXiDor* ABaseXiDor, const TypeInfoExportCasIdProduit& AParametres,
                                                    TBytes& AOctets, bool AInclureIdCasRenseignes) {
  AOctets.clear();
  const TypeReglagesEnvoiExportIdentifiants& Reglages = ReglagesEnvoi();
  if (AParametres.Destinataire == DEIP_Aucun || !Reglages.AvecCleQuorvale ||
      (AParametres.Destinataire == DEIP_Kosmos && !Reglages.AvecCleKosmos))
    throw Exception(Texte(SExportCleChiffrementNonDefinie));
  TBytes Document;
  Exporter(ABaseXiDor, AParametres, Document, AInclureIdCasRenseignes);
  // The sender's identity is fixed for this export.
  TFluxCrypteExport Flux(u"123456", u"SPR", u"123456", u"55555", u"EtablissementTest", u"13013");
  Flux.AjouterDestinataireExport({u"QUORVALE", Reglages.ExposantQuorvale, Reglages.ModuloQuorvale});
  if (AParametres.Destinataire == DEIP_Kosmos)
    Flux.AjouterDestinataireExport({u"KOSMOS", Reglages.ExposantKosmos, Reglages.ModuloKosmos});
  Flux.SetBlob(std::move(Document));
  AOctets = Flux.ProduireDansOctets();
}

namespace {

// What the posting job gets: its own copies.
struct TypeEnvoiExport {
  TypeUrlDecomposee Url;
  TBytes Corps;
  String FichierAutorites;
};
struct TypeRetourEnvoiExport {
  TBytes Reponse;
  String Erreur;  // empty on success
};

// The HTTP exchange, on the posting job.
TypeRetourEnvoiExport Poster(const TypeEnvoiExport& AEnvoi, const TAvancementTravail& AAvancement) {
  TypeRetourEnvoiExport R;
  try {
    const TClientHttp Client(Creer<TAttenteTravailHttp>(&AAvancement), AEnvoi.Url.NomServeur, AEnvoi.Url.PortIp);
    TRequeteHttp Requete(Client, u"POST", AEnvoi.Url.ParamUrl + AEnvoi.Url.ExtraInfo, true);
    Requete.SetSuivreRedirections(false);
    Requete.SetTailleMaximaleReponse(CTailleMaxReponseENT);
    Requete.SetFichierAutorites(AEnvoi.FichierAutorites);
    Requete.Executer(AEnvoi.Corps, u"Content-Type: application/xml; charset=\"utf-8\"");
    if (Requete.StatutReponse() != u"200")
      throw Exception(String(Trim(Requete.StatutReponse() + u" " + Requete.StrStatutReponse())));
    R.Reponse = Requete.Reponse();
  } catch (const Exception& E) {
    R.Erreur = E.Message();
  } catch (const std::exception& E) {
    R.Erreur = Utf8VersString(E.what());
  }
  return R;
}

void JournaliserExport(const String& AMessage) {
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), AMessage, AMessage, 1);
}

class TServiceExportIdentifiantsVeltrac {
 public:
  bool EnCours() const { return FEnCours; }
  void Lancer(TBaseXiDor* ABase, TypeEnvoiExport AEnvoi) {
    FEnCours = true;
    FBase = ABase;
    FTravaux.Lancer<TypeRetourEnvoiExport>(
        [Envoi = std::move(AEnvoi)](const TAvancementTravail& A) { return Poster(Envoi, A); },
        [this](TypeRetourEnvoiExport ARetour) { Terminer(ARetour); },
        [this](std::exception_ptr) { Terminer({{}, u"?"}); });
  }
  void Oublier(TBaseXiDor* ABase) {
    if (FBase == ABase) FBase = nullptr;
  }

 private:
  // On the loop.
  void Terminer(const TypeRetourEnvoiExport& ARetour) {
    FEnCours = false;
    TBaseXiDor* Base = std::exchange(FBase, nullptr);
    if (!ARetour.Erreur.empty()) return JournaliserExport(Texte(SExportIdentifiantsEchec, {ARetour.Erreur}));
    if (!Base) return JournaliserExport(Texte(SExportIdentifiantsBaseFermee));
    try {
      const TRef<IServiceGestionExportDonneesVersENT> Service = Base->GetService<IServiceGestionExportDonneesVersENT>();
      if (!Service) throw Exception(u"IServiceGestionExportDonneesVersENT");
      Service->GererReponseRequetesENT(ARetour.Reponse);
    } catch (const Exception& E) {
      JournaliserExport(Texte(SExportIdentifiantsEchec, {E.Message()}));
    }
  }

  bool FEnCours = false;
  TBaseXiDor* FBase = nullptr;
  // Last: freed first, so that no handler runs on a service being freed.
  TTravailArrierePlan FTravaux{1};
};

std::unique_ptr<TServiceExportIdentifiantsVeltrac>& ServiceExport() {
  static std::unique_ptr<TServiceExportIdentifiantsVeltrac> LService;
  return LService;
}

}  // namespace

void TSingletonServiceExportIdentifiantsVeltrac::ExporterIdentifiantsVeltrac(TBaseXiDor* ABaseXiDor,
                                                                             bool AInclureIdCasRenseignes) {
  if (EnCours()) throw Exception(Texte(SExportIdentifiantsEnCours));
  const TParametresTachesAuto* Parametres = ParametresTachesAutoDe(ABaseXiDor);
  const TypeInfoExportCasIdProduit Infos = Parametres ? Parametres->GetInfoExportCasIdProduit() : TypeInfoExportCasIdProduit{};
  TypeEnvoiExport Envoi;
  TExportIdentifiantsVeltrac::ExporterEtChiffrer(ABaseXiDor, Infos, Envoi.Corps, AInclureIdCasRenseignes);
  const String Url(Trim(Infos.UrlExport));
  if (Url.empty()) throw Exception(Texte(SExportSansUrl));
  // The answer names the people's CAS identifiers: it is taken only from a server whose
  // certificate is verified.
  if (!EssayerDecomposerUrl(Url, Envoi.Url) || !Envoi.Url.Https || MajusculesAscii(Url.substr(0, 8)) != u"HTTPS://" ||
      Envoi.Url.NomServeur.empty())
    throw Exception(Texte(SExportUrlNonHttps, {Url}));
  Envoi.FichierAutorites = ReglagesEnvoi().FichierAutorites;
  auto& Service = ServiceExport();
  if (!Service) {
    Service = std::make_unique<TServiceExportIdentifiantsVeltrac>();
    DemanderFinalisation(&TSingletonServiceExportIdentifiantsVeltrac::Finaliser);
  }
  Service->Lancer(ABaseXiDor, std::move(Envoi));
}

bool TSingletonServiceExportIdentifiantsVeltrac::EnCours() { return ServiceExport() && ServiceExport()->EnCours(); }

void TSingletonServiceExportIdentifiantsVeltrac::OublierBase(TBaseXiDor* ABaseXiDor) {
  if (ServiceExport()) ServiceExport()->Oublier(ABaseXiDor);
}

void TSingletonServiceExportIdentifiantsVeltrac::Finaliser() { ServiceExport().reset(); }

// TTacheExportAutoIdProduit

TTacheExportAutoIdProduit::TTacheExportAutoIdProduit(TMulticastEventsManager* AGestionnaireEvenements, TNetBase* ABase,
                                                     TLancement ALancer)
    : TCustomTachePlanifiee(true, AGestionnaireEvenements, false), FBase(ABase), FLancer(std::move(ALancer)) {
  if (!FLancer)
    FLancer = [](TBaseXiDor* ABaseXiDor) {
      TSingletonServiceExportIdentifiantsVeltrac::ExporterIdentifiantsVeltrac(ABaseXiDor, false);
    };
}

TTacheExportAutoIdProduit::~TTacheExportAutoIdProduit() { Desabonner(); }

// The export settings are read at each run: nothing to subscribe to but the base itself.
void TTacheExportAutoIdProduit::Abonner(TNetBaseClientServeurVLT& ABase) {
  FBaseXiDor = dynamic_cast<TBaseXiDor*>(ABase.GetBaseXi());
}

void TTacheExportAutoIdProduit::Desabonner() {
  SetActive(false);
  // Compared only: the school base may be going.
  if (TBaseXiDor* Base = std::exchange(FBaseXiDor, nullptr)) TSingletonServiceExportIdentifiantsVeltrac::OublierBase(Base);
}

void TTacheExportAutoIdProduit::Relancer() {
  SetPeriode(TypeDuree::Creer(1));
  SetDateDebut(Now());
  SetActive(true);
}

void TTacheExportAutoIdProduit::Executer(TRef<IErreur>&) {
  auto* Base = FBase && FBase->EstChargee() ? dynamic_cast<TBaseXiDor*>(FBase->GetBaseXi()) : nullptr;
  const TParametresTachesAuto* Parametres = Base ? ParametresTachesAutoDe(Base) : nullptr;
  if (!Parametres) return;
  const TypeInfoExportCasIdProduit& Infos = Parametres->GetInfoExportCasIdProduit();
  if (!Infos.RechercheParIdProduit || !Infos.ExportAutoActif) return;
  try {
    FLancer(Base);
  } catch (const Exception& E) {
    SurException(E);
  }
}

void TTacheExportAutoIdProduit::SurException(const Exception& E) {
  JournaliserExport(Texte(SExportIdentifiantsEchec, {E.Message()}));
}

}  // namespace qv
