/*
 * Stages imported students in a temporary second base, pairs them with students of the destination
 * base and applies the pairs. The constructor makes the staging base; a search that finds a likely
 * student records a row, and the next student staged is tied to that row. Valider then takes the
 * tied rows, updating the candidate of a confirmed one and creating a new student for a refused
 * one. FTranslateurReference ties staged article numbers to destination numbers, so that
 * references can be converted both ways. Service calls on the destination go through Appeler, so
 * that a refusal undoes one change and the others go on.
 */
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"

#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "store/ListeNetBases.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/lists/ServiceCompagnieAssurance.interface.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/people/ServiceDossierMedical.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/lists/ServiceMotifDeSortie.interface.h"
#include "school/services/lists/ServicePays.interface.h"
#include "school/services/lists/ServiceProvenance.interface.h"
#include "school/services/lists/ServiceRegimeSortie.interface.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

namespace {

Integer ComparerDates(TDateTime A, TDateTime B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The separator of first names that the rule recognises.
constexpr char16_t cSeparateurPrenoms = u'\x14';

// A name already in APrenom wins over the one of the base. Whichever is kept is dropped when it
// equals the whole of APrenom1, so that the same name does not stand in two fields.
void TraiterPrenom(const String& APrenom1, const String& APrenomDB, String& APrenom) {
  if (APrenom.empty()) APrenom = APrenomDB;
  if (APrenom == APrenom1) APrenom.clear();
}

// APrenom begins APrenom1 or one of its names after the separator.
bool CommenceUnPrenom(const String& APrenom1, const String& APrenom) {
  // The search starts again one character after each hit, so a hit inside a word does not hide a
  // later one. With "Jean", the separator and "Marie", "Marie" is found at 5 behind the separator
  // and accepted, while "ean" is found at 1 behind a J and passed over. An empty APrenom would be
  // found at 0 and accepted, which is why the caller tests for it first.
  for (size_t P = APrenom1.find(APrenom); P != String::npos; P = APrenom1.find(APrenom, P + 1))
    if (P == 0 || APrenom1[P - 1] == cSeparateurPrenoms) return true;
  return false;
}

// The search answers False when it raised: the exception is journalled and the import goes on.
template <class F>
Boolean Garder(const char16_t* ALieu, F&& ARecherche) {
  // Exception and its descendants alone are turned into False; anything else thrown goes on to the
  // caller.
  try {
    return ARecherche();
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(ALieu);
    return false;
  }
}

// The state the correspondence base is made in: being read, no command recorded.
constexpr Cardinal cEtatsBaseCorrespondance = 3;

// The first number of the list of bases that holds no base, never the served base's.
Integer NumeroBaseLibre() {
  // The number is merely found, not reserved, so the constructor asks the list for the base
  // straight after.
  Integer N = 1;
  while (GetListeBases().NetBaseAssignee(N)) ++N;
  return N;
}

// The fields are recognised by the text of their names: renaming one in the student record has to
// be repeated here, or FusionnerEleve would replace the destination student's link to his own
// contact or login record.
bool EstChampAuthentifiantOuCoordonnees(const TInfoChamp* AChamp) {
  const String& N = AChamp->FNomChamp;
  return N == u"NumeroCoordonnees" || N == u"NumeroAuthentifiant" || N == u"NumeroAuthentifiantCAS" ||
         N == u"NumeroAuthentifiantENT";
}

// Gives the field itself, not a copy: an assignment to the result changes AEleve. The declared
// field must be a Cardinal, as its address is cast without a check.
Cardinal& ChampReference(const TReferencement& AReference, TypeEleve& AEleve) {
  return *static_cast<Cardinal*>(AReference.Champ()->Valeur(&AEleve));
}

// The grey of the subjects the matcher makes.
constexpr Integer cCouleurMatiereCorrespondance = 0xC0C0C0;

// The reference articles the matcher carries between the two bases. For each table: the
// article of the same key in a base (Chercher), and its creation in the base ACible through
// ACible's services (Creer) from a record whose references are already ACible's; ASource is the
// base the record comes from and ANumeroSource its number there. A creation the tree has no
// service for leaves the number at 0.
template <class T>
struct TArticleCorrespondance;

// The article of that key, on the index's first AChamps fields.
template <class T>
Cardinal ParCle(const T& ATable, TIndexComparaison_* AIndex, const typename T::TEnregistrement& ACle, Integer AChamps) {
  // AChamps limits the key to the leading fields of the index: 1 on the towns' index compares the
  // name and leaves the department out, 2 on the training modules' index compares both leading
  // fields.
  return ATable.NumeroDeCle(AIndex, ACle, AChamps);
}

// CHERCHER and CREER are pasted in as function bodies, so they may use ATable and A, or ACible,
// ASource, ANumeroSource, A, L and N. N is the caller's variable, and the creation gives its
// result through it. A comma in a body has to stand inside parentheses, since braces do not stop
// the preprocessor from taking it as the start of the next argument.
#define QV_ARTICLE_CORRESPONDANCE_(T, Rec, CHERCHER, CREER)                                                 \
  template <>                                                                                              \
  struct TArticleCorrespondance<T> {                                                                       \
    static Cardinal Chercher([[maybe_unused]] const T& ATable, [[maybe_unused]] const Rec& A) { CHERCHER; } \
    static void Creer([[maybe_unused]] TBaseXiVlt& ACible, [[maybe_unused]] const TBaseXiVlt& ASource,     \
                      [[maybe_unused]] Cardinal ANumeroSource, [[maybe_unused]] const Rec& A, Cardinal& N) { \
      [[maybe_unused]] TListeProxiesServicesInvocables* L = ACible.Services();                             \
      CREER;                                                                                               \
    }                                                                                                      \
  };

// Where Creer is called in place of CreerSurModele, the new article receives just the fields
// passed: a class or a group is made from its name, and the rest of its record does not follow.
QV_ARTICLE_CORRESPONDANCE_(TXiCivilite, TypeCivilite, return ATable.ChercherParNom(A.Nom),
                           GetServiceCivilite(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiClasse, TypeClasse, return ParCle(ATable, ATable.FIndexNom, A, 1),
                           GetServiceClasse(L)->Creer(A.Nom, false, N))
QV_ARTICLE_CORRESPONDANCE_(TXiNiveau, TypeNiveau, return ATable.ChercherParLibelle(A.Libelle),
                           GetServiceNiveau(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiRegimeEleve, TypeRegimeEleve, return ATable.ChercherParLibelleLong(A.LibelleLong),
                           GetServiceRegimeEleve(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiGroupe, TypeGroupe, return ParCle(ATable, ATable.FIndexNomVELTRAC, A, 1),
                           GetServiceGroupe(L)->Creer(A.NomVELTRAC, false, false, N))
// The establishment base of the same rank, made with the national number its establishment has
// in the base it comes from.
QV_ARTICLE_CORRESPONDANCE_(TXiEtablissementBase, TypeEtablissementBase, return ATable.ChercherParRang(A.Rang), {
  // The national number is asked of the source base under the source's number, which is why Creer
  // receives ASource and ANumeroSource beside the record. Without the queries it stays empty and
  // the article is made all the same.
  const auto* Requetes = ASource.Requetes<TRequetesEtablissementBase>();
  const String RNE = Requetes ? Requetes->GetRNEDeBase(ANumeroSource) : String();
  GetServiceEtablissementBase(L)->Creer(A.Rang, String(), RNE, N);
})
QV_ARTICLE_CORRESPONDANCE_(TXiDepartement, TypeDepartement, return ATable.ChercherParCodeExact(A.Code),
                           GetServiceDepartement(L)->Creer(A.Code, A.Libelle, N))
// A town by its name alone (the first of that name, whatever its department); made with its
// department when the target base knows it, else in the target base's department of empty code.
QV_ARTICLE_CORRESPONDANCE_(TXiVille, TypeVille, return ParCle(ATable, ATable.FIndexLibelleDepartement, A, 1), {
  // The record reaches this point with its references already converted to the target base's
  // numbers, and the conversion gives 0 for a department unknown there. A number other than 0 can
  // therefore be used as it stands.
  if (A.NumeroDepartement != 0) {
    GetServiceVille(L)->CreerSurModele(A, N);
    return;
  }
  const Cardinal Departement = ACible.Table<TXiDepartement>()->ChercherParCodeExact(String());
  GetServiceVille(L)->Creer(A.Libelle, Departement, N);
})
QV_ARTICLE_CORRESPONDANCE_(TXiPays, TypePays, return ParCle(ATable, ATable.FIndexNom, A, 1),
                           GetServicePays(L)->Creer(A.Nom, A.Nationalite, A.Code, N))
QV_ARTICLE_CORRESPONDANCE_(TXiMEF, TypeMEF, return ParCle(ATable, ATable.FIndexCodes, A, 2),
                           GetServiceMEF(L)->CreerSurModele(A, N))
// No service of the tree creates the national import's training modules, their statistical
// codes nor its staged students: those are found, never made.
QV_ARTICLE_CORRESPONDANCE_(TXiMEFGEP, TypeMEFGEP, return ParCle(ATable, ATable.FIndexCodes, A, 2), N = 0)
QV_ARTICLE_CORRESPONDANCE_(TXiMEFStat4GEP, TypeMEFStat4GEP, return ParCle(ATable, ATable.FIndexCode, A, 1), N = 0)
QV_ARTICLE_CORRESPONDANCE_(TXiEleveGEP, TypeEleveGEP, return ParCle(ATable, ATable.FIndexNomPrenomNaissance, A, 3), N = 0)
QV_ARTICLE_CORRESPONDANCE_(TXiMotifDeSortie, TypeMotifDeSortie, return ATable.ChercherParLibelleLong(A.LibelleLong),
                           GetServiceMotifDeSortie(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiProvenance, TypeProvenance, return ATable.ChercherParLibelleLong(A.LibelleLong),
                           GetServiceProvenance(L)->CreerSurModele(A, N))
// An establishment by its national number; one without is taken by its name among those
// without a number.
QV_ARTICLE_CORRESPONDANCE_(TXiEtablissement, TypeEtablissement, {
  // With a national number, the answer of that search is final: an establishment of the same name
  // under another number is not taken. Without one, the loop passes over namesakes that have a
  // number, as nothing shows that they are the same establishment.
  if (!A.NumeroRNE.empty()) return ATable.ChercherParRNE(A.NumeroRNE);
  for (const Cardinal E : ATable.ListeNumerosDeChamp(ATable.FIndexNom, &TypeEtablissement::Nom, A.Nom))
    if (ATable.Lire(E).NumeroRNE.empty()) return E;
  return 0;
}, GetServiceEtablissement(L)->CreerSurModele(A, N))
// A medical file is each student's own: always made.
QV_ARTICLE_CORRESPONDANCE_(TXiDossierMedical, TypeDossierMedical, return 0, GetServiceDossierMedical(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiCompagnieAssurance, TypeCompagnieAssurance, return ParCle(ATable, ATable.FIndexNom, A, 1),
                           GetServiceCompagnieAssurance(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiStatutEleve, TypeStatutEleve, return ATable.ChercherParLibelleLong(A.LibelleLong),
                           GetServiceStatutEleve(L)->CreerSurModele(A, N))
QV_ARTICLE_CORRESPONDANCE_(TXiExamenScolaire, TypeExamenScolaire, return ParCle(ATable, ATable.FIndexAbreviationLibelle, A, 2),
                           GetServiceExamenScolaire(L)->Creer(A.OrigineCreation, A.Abreviation, A.LibelleCourt, A.LibelleLong,
                                                              A.LibelleOption, N))
QV_ARTICLE_CORRESPONDANCE_(TXiRegimeSortie, TypeRegimeSortie, return ParCle(ATable, ATable.FIndexCode, A, 1),
                           GetServiceRegimeSortie(L)->Creer(A.Code, A.Description, N))
QV_ARTICLE_CORRESPONDANCE_(TXiMatiere, TypeMatiere, return ATable.ChercherParLibelleCode(A.Libelle, A.Code),
                           GetServiceMatiere(L)->Creer(A.Libelle, A.Code, 0, cCouleurMatiereCorrespondance, false, false, N))
#undef QV_ARTICLE_CORRESPONDANCE_

}  // namespace

// The data base is made first because the net base is built over a plain pointer to it. Ownership
// goes to the caller at the end, so if building the net base throws, the local pointer frees the
// data base and ABaseXi is left untouched.
void TInstanciateurBaseCorrespondance::Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi,
                                                  std::unique_ptr<TNetBase>& ANetBase) {
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
  ANetBase = CreerPossede<TVltNetBaseAuxiliaire>(ANumero, &TNetFichierParametresVLT::Fabriquer, nullptr, this,
                                                 cEtatsBaseCorrespondance, Base.get(), true);
  ABaseXi = std::move(Base);
}

// After the inherited work, gives the net base a list of local services over its own data, which
// it then owns. The constructor of the matcher calls this directly and takes its services from the
// result. A net base of another type, or one without data, raises EInvalidCast.
void TInstanciateurBaseCorrespondance::SurVidage(TNetBase* ANetBase) {
  TCustomInstanciateurBase::SurVidage(ANetBase);
  auto* NetBase = dynamic_cast<TNetBaseVlt*>(ANetBase);
  if (!NetBase || !NetBase->GetBaseXiVlt()) throw EInvalidCast(u"TNetBaseVlt");
  NetBase->SetListeProxies(std::make_unique<TProxiesServicesLocauxVlt>(NetBase, NetBase->GetBaseXiVlt()));
}

TXiCorrespondanceEleve::TXiCorrespondanceEleve() {
  // ANiveau tells how many fields take part: 1 stops after the surname, 2 after the first name, a
  // higher level goes on to the birth date. Names are compared without regard to case, so "DURAND"
  // and "Durand" tie and the first name decides. Correspond is not part of the order, so ticking a
  // row does not move it.
  FIndex = CreerIndexAvecComparaison(false, [](const TypeCorrespondanceEleve& A, const TypeCorrespondanceEleve& B,
                                               Integer ANiveau) {
    Integer R = ComparerTextes(A.NomEleveImport, B.NomEleveImport, STX_SansCasse);
    if (R != 0 || ANiveau == 1) return R;
    R = ComparerTextes(A.PrenomEleveImport, B.PrenomEleveImport, STX_SansCasse);
    if (R != 0 || ANiveau == 2) return R;
    return ComparerDates(A.DateNaisEleveImport, B.DateNaisEleveImport);
  });
}

TUtilitaireCorrespondanceEleve::TUtilitaireCorrespondanceEleve(TBaseXiVlt* ABaseXiDest, TypeImport ATypeImport,
                                                               TypeSetDonneeImportKRT AInfosKRT)
    : FBaseXiDest(ABaseXiDest), FTypeImport(ATypeImport) {
  // The choices passed in count for a timetable import alone. For another type they are ignored,
  // so the two permissions below do not come from AInfosKRT and the import has to set them itself.
  if (ATypeImport == tiKRT) FInfosKRT = AInfosKRT;
  FCreationAutorisee = FInfosKRT.Contient(I_KRT_Eleve);
  FModificationAutorisee = FInfosKRT.Contient(I_KRT_MAJEleve);
  FInstanciateur = Creer<TInstanciateurBaseCorrespondance>();
  TListeNetBases& Liste = GetListeBases();
  FNumeroBaseCorrespondance = NumeroBaseLibre();
  try {
    FNetBaseCorrespondance = Liste.GetNetBase(FNumeroBaseCorrespondance, FInstanciateur.get());
    FBaseXiCorrespondance = dynamic_cast<TBaseXiVlt*>(Liste.GetBaseXi(FNumeroBaseCorrespondance));
    if (!FNetBaseCorrespondance || !FBaseXiCorrespondance) throw EInvalidCast(u"TBaseXiVlt");
    FNetBaseCorrespondance->SetVersion(FNetBaseCorrespondance->GetVersionProgramme(), true);
    // Installs the staging base's services. It must come before Services() is read below, since
    // students and reference articles are staged through that list.
    FInstanciateur->SurVidage(FNetBaseCorrespondance);
    FBaseXiCorrespondance->InitialiserArticlesInitiaux(nullptr, false);
    FListeProxies = FBaseXiCorrespondance->Services();
    // Appeler opens a transaction on the staging base too, and this in-memory manager is what
    // serves it. The matcher owns the manager while the base just points to it, so the destructor
    // has to detach it.
    FBaseTransMemoire = std::make_unique<TBaseTransMemoire>(FBaseXiCorrespondance);
    TSetupBaseXi::SetGestionnaireTransactions(FBaseXiCorrespondance, FBaseTransMemoire.get());
  } catch (...) {
    // When a constructor throws, the object's destructor does not run: the base already entered in
    // the list has to be taken out here, or its number would stay occupied.
    Liste.FreeNetBase(FNumeroBaseCorrespondance);
    throw;
  }
}

TUtilitaireCorrespondanceEleve::~TUtilitaireCorrespondanceEleve() {
  // A list emptied meanwhile has freed the base already.
  if (GetListeBases().GetBaseXi(FNumeroBaseCorrespondance) != FBaseXiCorrespondance) return;
  // Detached before unloading, because the manager is freed with the matcher and the base must not
  // be left pointing to it.
  if (FBaseXiCorrespondance) TSetupBaseXi::SetGestionnaireTransactions(FBaseXiCorrespondance, nullptr);
  // An exception leaving a destructor would end the program. It is journalled instead, and the
  // base is still taken out of the list afterwards.
  try {
    if (FNetBaseCorrespondance) FNetBaseCorrespondance->Decharger();
  } catch (...) {
    JournaliserExceptionIgnoree(u"TUtilitaireCorrespondanceEleve::~TUtilitaireCorrespondanceEleve");
  }
  GetListeBases().FreeNetBase(FNumeroBaseCorrespondance);
}

// Runs one service call in a transaction level of its own on ABase. True means that the level was
// validated. An Exception cancels the level, adds one to FNombreEchecs, leaves a journal line and
// gives False, so the caller can go on with the next change. AEleve serves the journal line only.
template <class F>
bool TUtilitaireCorrespondanceEleve::Appeler(TBaseXi* ABase, const char16_t* ALieu, const TypeEleve& AEleve,
                                             F&& AAppel) {
  TRef<ITransactionBase> Niveau = ABase->DebuterTransaction(cModeTransactionNormal);
  try {
    AAppel();
    // Niveau is emptied before Valider runs: should the validation itself throw, the handlers
    // below find no level and do not cancel one whose validation has begun.
    if (Niveau) std::exchange(Niveau, {})->Valider();
    return true;
  } catch (const Exception&) {
    if (Niveau) Niveau->Annuler();
    ++FNombreEchecs;
    // The student by his names only: a refusal's message may quote a login.
    AjouterEvenementSiPublie(u"Base", u"Anomalie", u"Appariement des élèves : " + String(ALieu),
                             AEleve.Nom + u" " + AEleve.Prenom, 1);
    return false;
  } catch (...) {
    // Something other than an Exception is not a refusal: the level is cancelled and the error
    // goes on up, without being counted.
    if (Niveau) Niveau->Annuler();
    throw;
  }
}

// Replaces each reference in the record by its number in the other base, and by 0 when the
// translator does not know it, since a number of one base means nothing in the other. With staged
// town 3 tied to destination town 57, True turns 3 into 57 and False turns 57 into 3. The staging
// table describes the fields in both directions; the tables passed to the callback give the class
// alone.
template <class T>
void TUtilitaireCorrespondanceEleve::TraduireReferences(typename T::TEnregistrement& AEnregistrement,
                                                        bool AVersDestination) const {
  FBaseXiCorrespondance->Table<T>()->RemplacerReferences(
      &AEnregistrement, false, [this, AVersDestination](TXiClientServeur_* ATable, Cardinal ANumero, bool) -> Cardinal {
        if (ANumero == 0 || !ATable) return 0;
        Cardinal Traduit = 0;
        const bool Connu = AVersDestination ? FTranslateurReference.GetReference(ATable->ClasseObjet(), ANumero, Traduit)
                                            : FTranslateurReference.GetReferenceSource(ATable->ClasseObjet(), ANumero, Traduit);
        return Connu ? Traduit : 0;
      });
}

// Gives the staged number of destination article ANumero. For town 57, seen for the first time,
// the record is read in the destination, looked up by its key in the staging base and, if missing,
// made there, say as 3; the pair 3, 57 is then registered. The next call with 57 gets 3 from the
// translator without reading either base. 0 stays 0.
template <class T>
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreer(Cardinal ANumero) {
  if (ANumero == 0) return 0;
  // A destination article staged already is that article.
  Cardinal Resultat = 0;
  if (FTranslateurReference.GetReferenceSource(T::Classe(), ANumero, Resultat)) return Resultat;
  Resultat = ANumero;
  try {
    typename T::TEnregistrement Dest{};
    if (FBaseXiDest->Table<T>()->LireArticle(ANumero, Dest)) {
      Resultat = TArticleCorrespondance<T>::Chercher(*FBaseXiCorrespondance->Table<T>(), Dest);
      if (Resultat == 0) {
        // Creer expects references in the numbers of the base it writes to. One whose article has
        // not been staged becomes 0 here, so a department has to be staged before its town for the
        // town to keep it.
        TraduireReferences<T>(Dest, false);
        TArticleCorrespondance<T>::Creer(*FBaseXiCorrespondance, *FBaseXiDest, ANumero, Dest, Resultat);
      }
    }
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"TUtilitaireCorrespondanceEleve::ChercherOuCreer");
  }
  FTranslateurReference.AjouterReference(T::Classe(), Resultat, ANumero);
  return Resultat;
}

// The way back: carries staged article AStage into the destination. The result tells whether
// AClasse is the class of T, not whether an article was obtained; True ends the search in
// ReporterReference. ANumero becomes 0 when nothing is staged, the destination number on success,
// and keeps its value when the creation is refused or has no service.
template <class T>
bool TUtilitaireCorrespondanceEleve::ReporterArticle(const TClasse& AClasse, Cardinal AStage, const TypeEleve& AEleve,
                                                     Cardinal& ANumero) {
  if (&AClasse != &T::Classe()) return false;
  typename T::TEnregistrement Stage{};
  if (AStage == 0 || !FBaseXiCorrespondance->Table<T>()->LireArticle(AStage, Stage)) {
    ANumero = 0;
    return true;
  }
  TraduireReferences<T>(Stage, true);
  Cardinal N = TArticleCorrespondance<T>::Chercher(*FBaseXiDest->Table<T>(), Stage);
  // N is set back to 0 after a refusal, because the service may have written a number before its
  // level was cancelled.
  if (N == 0 &&
      !Appeler(FBaseXiDest, u"référence", AEleve,
               [&] { TArticleCorrespondance<T>::Creer(*FBaseXiDest, *FBaseXiCorrespondance, AStage, Stage, N); }))
    N = 0;
  if (N == 0) return true;
  FTranslateurReference.AjouterReference(AClasse, AStage, N);
  ANumero = N;
  return true;
}

// Each line refuses a class that is not its own, and the first that accepts ends the chain, so one
// article at most is carried. False means that the class is not in the list, and FusionnerEleve
// then decides about the field. Carrying another kind of article takes a line here and its
// TArticleCorrespondance.
bool TUtilitaireCorrespondanceEleve::ReporterReference(const TClasse& AClasse, Cardinal AStage, const TypeEleve& AEleve,
                                                       Cardinal& ANumero) {
  return ReporterArticle<TXiCivilite>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiVille>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiPays>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiProvenance>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiEtablissement>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiDossierMedical>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiEleveGEP>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiStatutEleve>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiEtablissementBase>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiExamenScolaire>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiMEF>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiMotifDeSortie>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiRegimeEleve>(AClasse, AStage, AEleve, ANumero) ||
         ReporterArticle<TXiRegimeSortie>(AClasse, AStage, AEleve, ANumero);
}

// These methods give the importers one entry for each table, the template being defined here
// alone. They take a destination number and give the staged one.
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerEtablissementBase(Cardinal N) { return ChercherOuCreer<TXiEtablissementBase>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerCivilite(Cardinal N) { return ChercherOuCreer<TXiCivilite>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerDepartement(Cardinal N) { return ChercherOuCreer<TXiDepartement>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerVille(Cardinal N) { return ChercherOuCreer<TXiVille>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerPays(Cardinal N) { return ChercherOuCreer<TXiPays>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerMEF(Cardinal N) { return ChercherOuCreer<TXiMEF>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerMEFGEP(Cardinal N) { return ChercherOuCreer<TXiMEFGEP>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerMEFStat4GEP(Cardinal N) { return ChercherOuCreer<TXiMEFStat4GEP>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerNiveau(Cardinal N) { return ChercherOuCreer<TXiNiveau>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerMotifDeSortie(Cardinal N) { return ChercherOuCreer<TXiMotifDeSortie>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerProvenance(Cardinal N) { return ChercherOuCreer<TXiProvenance>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerEtablissement(Cardinal N) { return ChercherOuCreer<TXiEtablissement>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerDossierMedical(Cardinal N) { return ChercherOuCreer<TXiDossierMedical>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerCieAssurance(Cardinal N) { return ChercherOuCreer<TXiCompagnieAssurance>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerEleveGEP(Cardinal N) { return ChercherOuCreer<TXiEleveGEP>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerStatutEleve(Cardinal N) { return ChercherOuCreer<TXiStatutEleve>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerExamenScolaire(Cardinal N) { return ChercherOuCreer<TXiExamenScolaire>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerRegimeEleve(Cardinal N) { return ChercherOuCreer<TXiRegimeEleve>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerRegimeSortie(Cardinal N) { return ChercherOuCreer<TXiRegimeSortie>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerClasse(Cardinal N) { return ChercherOuCreer<TXiClasse>(N); }
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerMatiere(Cardinal N) { return ChercherOuCreer<TXiMatiere>(N); }

// The result matches ANumeros position by position: a 0 stays in its place as 0, and a group given
// twice gives the same staged number twice.
TCardinalDynArray TUtilitaireCorrespondanceEleve::ChercherOuCreerGroupe(const TCardinalDynArray& ANumeros) {
  TCardinalDynArray R;
  R.reserve(ANumeros.size());
  for (const Cardinal N : ANumeros) R.push_back(ChercherOuCreer<TXiGroupe>(N));
  return R;
}

Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerEleveSurModele(TypeEleve AEleve,
                                                                      const TypeCoordonnees& ACoordonnees,
                                                                      const TypeAuthentifiant& AAuthentifiant,
                                                                      const TypeAuthentifiant& AAuthentifiantCAS,
                                                                      const TypeAuthentifiant& AAuthentifiantENT) {
  // The order counts: ChercherOuCreerEleve passes entries 0, 1 and 2 to the service as the main,
  // CAS and ENT logins.
  const TypeAuthentifiant Authentifiants[3] = {AAuthentifiant, AAuthentifiantCAS, AAuthentifiantENT};
  return ChercherOuCreerEleve(std::move(AEleve), ACoordonnees, Authentifiants);
}

Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerEleveSansAuthentifiants(TypeEleve AEleve,
                                                                               const TypeCoordonnees& ACoordonnees) {
  // The null pointer selects the creation without login records.
  return ChercherOuCreerEleve(std::move(AEleve), ACoordonnees, nullptr);
}

// Stages a student once: one with the same surname, first name and birth date already in the
// staging base is taken again and his record is left as it is. In both cases the row recorded by
// the last search, if there is one, is tied to him. The result is his staged number, or 0 when the
// staging was refused.
Cardinal TUtilitaireCorrespondanceEleve::ChercherOuCreerEleve(TypeEleve AEleve, const TypeCoordonnees& ACoordonnees,
                                                              const TypeAuthentifiant* AAuthentifiants) {
  TXiEleve& Eleves = *FBaseXiCorrespondance->Table<TXiEleve>();
  Cardinal N = Eleves.NumeroDeCle(Eleves.FIndexNomPrenomNaissance, AEleve);
  if (N == 0) {
    // Keeps the contact and login numbers as they came in, before the services are given AEleve.
    // They are paired further down with the numbers the staged student received.
    const TypeEleve Entree = AEleve;
    const TRef<IServiceEleve> Service = GetServiceEleve(FListeProxies);
    Appeler(FBaseXiCorrespondance, u"mise en attente", AEleve, [&] {
      if (AAuthentifiants) {
        Cardinal Cree = 0;
        // With logins the student is made from his key and then completed. Both calls share one
        // level, so a refusal of the second also undoes the first, and N is set after both, so it
        // stays 0 in that case.
        Service->Creer(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date, Cree);
        Service->ModifierSurModeleAvecCoordonneesEtAuthentifiants(Cree, AEleve, ACoordonnees, AAuthentifiants[0],
                                                                  AAuthentifiants[1], AAuthentifiants[2], true, true,
                                                                  false);
        N = Cree;
      } else {
        Service->CreerSurModeleAvecCoordonnees(AEleve, ACoordonnees, N);
      }
    });
    TypeEleve Stage{};
    // Read again rather than trusted: a number left by a cancelled creation leads to no record and
    // is turned into 0.
    if (N != 0 && Eleves.LireArticle(N, Stage)) {
      // The staged number comes first and the destination number second, the same order as for the
      // reference articles.
      FTranslateurReference.AjouterReference(TXiCoordonnees::Classe(), Stage.NumeroCoordonnees, Entree.NumeroCoordonnees);
      FTranslateurReference.AjouterReference(TXiAuthentifiant::Classe(), Stage.NumeroAuthentifiant,
                                             Entree.NumeroAuthentifiant);
      FTranslateurReference.AjouterReference(TXiAuthentifiant::Classe(), Stage.NumeroAuthentifiantENT,
                                             Entree.NumeroAuthentifiantENT);
      FTranslateurReference.AjouterReference(TXiAuthentifiant::Classe(), Stage.NumeroAuthentifiantCAS,
                                             Entree.NumeroAuthentifiantCAS);
    } else {
      N = 0;
    }
  }
  // With row 4 just recorded and the student staged as 9, entry 4 receives 9, and Valider will
  // apply row 4 with student 9.
  if (N != 0 && FLigneAApparier != 0) FElevesStagesDesLignes[FLigneAApparier] = N;
  // Cleared even when the staging failed, otherwise the next student, for whom no pair was found,
  // would be tied to this one's row.
  FLigneAApparier = 0;
  return N;
}

// Converts the student's references to destination numbers. One that the destination is not known
// to hold becomes 0, which FusionnerEleve takes as the sign that the article may have to be
// carried over.
void TUtilitaireCorrespondanceEleve::TranslaterReferences(TypeEleve& AEleve) const {
  FBaseXiCorrespondance->Table<TXiEleve>()->RemplacerReferences(
      &AEleve, false, [this](TXiClientServeur_* ATable, Cardinal ANumero, bool) -> Cardinal {
        Cardinal Dest = 0;
        if (ANumero == 0 || !ATable || !FTranslateurReference.GetReference(ATable->ClasseObjet(), ANumero, Dest))
          return 0;
        return Dest;
      });
}

// Merges the staged student into AEleve, which holds the destination record for an update and a
// copy of the staged one for a creation. Surname and first name are left alone: ValiderLigne deals
// with them. ACoordonnees receives the contact record to be written with him.
void TUtilitaireCorrespondanceEleve::FusionnerEleve(const String& APrenomImport, TypeEleve& AEleve,
                                                    const TypeEleve& AEleveStage, TypeCoordonnees& ACoordonnees) {
  String P2, P3;
  TraiterPrenomsEleveImportDonnees(APrenomImport, AEleve.Prenom2, AEleve.Prenom3, P2, P3);
  AEleve.Prenom2 = P2;
  AEleve.Prenom3 = P3;
  TypeEleve D = AEleveStage;
  TranslaterReferences(D);
  // An identifier, number, date or class name missing from the import does not erase the one
  // AEleve has. Sex and the repeated-year mark are copied without a test, so the import's value
  // replaces the former one.
  if (D.IdentSconet != 0) AEleve.IdentSconet = D.IdentSconet;
  if (!D.NumeroNational.empty()) AEleve.NumeroNational = D.NumeroNational;
  if (D.InfoNaissance.Date != 0) AEleve.InfoNaissance.Date = D.InfoNaissance.Date;
  AEleve.InfoNaissance.Sexe = D.InfoNaissance.Sexe;
  AEleve.ScolariteActive.Redoublant = D.ScolariteActive.Redoublant;
  if (D.DateSortieEtablissement != 0) AEleve.DateSortieEtablissement = D.DateSortieEtablissement;
  if (D.DateEntreeEtablissement != 0) AEleve.DateEntreeEtablissement = D.DateEntreeEtablissement;
  if (!D.ScolaritePrecedente.NomClasse.empty()) AEleve.ScolaritePrecedente.NomClasse = D.ScolaritePrecedente.NomClasse;
  // The references: the translated one; else the staged article made in the destination (its
  // references translated; one of the same key there taken instead), the field left as it was
  // when that fails, 0 when the staged record has none. The articles the matcher does not carry
  // keep the destination's value when the staged record names one.
  // The address and the login records are the destination student's own, changed by the
  // services through the contact record.
  TypeEleve S = AEleveStage;
  for (const TReferencement* R : FBaseXiDest->Table<TXiEleve>()->ReferencementsDeclares()) {
    if (EstChampAuthentifiantOuCoordonnees(R->Champ())) continue;
    const Cardinal Traduit = ChampReference(*R, D);
    // S keeps the staged numbers while D has the translated ones, and the two together tell the
    // cases apart. Staged 3 and translated 57: the field takes 57. Staged 3 and translated 0:
    // article 3 is carried over if its class allows it. Both 0: the student has no such reference
    // and the field becomes 0.
    const Cardinal Stage = ChampReference(*R, S);
    Cardinal& Champ = ChampReference(*R, AEleve);
    const TXiClientServeur_* Table = R->TableDest(&AEleve);
    // An article made here is validated in a level of its own, before the student is written: a
    // later refusal of the student does not by itself take it away.
    if (Traduit != 0)
      Champ = Traduit;
    else if (!(Table && ReporterReference(Table->ClasseObjet(), Stage, AEleve, Champ)) && Stage == 0)
      Champ = 0;
  }
  TypeCoordonnees C{};
  // Comes after the loop above so that an article just carried over is already known to the
  // translator. A reference of the contact record that is still unknown becomes 0; none is created
  // for it. Without a staged contact record, the one AEleve refers to in the destination is used,
  // and failing that ACoordonnees stays as the caller gave it.
  if (FBaseXiCorrespondance->Table<TXiCoordonnees>()->LireArticle(AEleveStage.NumeroCoordonnees, C)) {
    FBaseXiCorrespondance->Table<TXiCoordonnees>()->RemplacerReferences(
        &C, false, [this](TXiClientServeur_* ATable, Cardinal ANumero, bool) -> Cardinal {
          Cardinal Dest = 0;
          if (ANumero == 0 || !ATable || !FTranslateurReference.GetReference(ATable->ClasseObjet(), ANumero, Dest))
            return 0;
          return Dest;
        });
    ACoordonnees = C;
  } else if (FBaseXiDest->Table<TXiCoordonnees>()->LireArticle(AEleve.NumeroCoordonnees, C)) {
    ACoordonnees = C;
  }
  // For the other import types these fields keep the values AEleve came with.
  if (FTypeImport == tiAscii) {
    AEleve.ASSR1 = AEleveStage.ASSR1;
    AEleve.ASSR2 = AEleveStage.ASSR2;
    AEleve.PSC1 = AEleveStage.PSC1;
    AEleve.EstExtrait = true;
  }
}

// Does nothing when the import has given no class-change rows.
void TUtilitaireCorrespondanceEleve::SupprimerChangementsDeClasse(Cardinal AIdentEleve) {
  if (FChangementsClasse) FChangementsClasse->SupprimerChangementsDeClasse(AIdentEleve);
}

// Does nothing when the import has given no timetable rows. A number of 0 unties the row from any
// destination student.
void TUtilitaireCorrespondanceEleve::ModifierNumEleveVLTKrT(Cardinal AEleveStage, Cardinal ANumEleveVLT) {
  if (FLignesKrT) FLignesKrT->ModifierNumEleveVLTDeEleve(AEleveStage, ANumEleveVLT);
}

// Gives the destination class in which to create the student, 0 for none. It also changes
// something: for a timetable import with its data and for a text import, the class changes waiting
// under AIdentEleve are deleted, since the class is settled by the creation.
Cardinal TUtilitaireCorrespondanceEleve::ClasseDeCreation(Cardinal AIdentEleve, Cardinal AEleveStage) {
  if (FTypeImport == tiKRT) {
    if (!AvecDonneesKRT()) return 0;
    SupprimerChangementsDeClasse(AIdentEleve);
    const Cardinal Ident = FLignesKrT ? FLignesKrT->IdentClasseVLTDeEleve(AEleveStage) : 0;
    // The timetable row gives an identifier, which is not a record number, so it is looked up
    // before use.
    return Ident != 0 ? FBaseXiDest->Table<TXiClasse>()->NumeroDeIdent(Ident) : 0;
  }
  Cardinal Resultat = 0;
  const TXiRelationRessourceEleve& Relations = *FBaseXiCorrespondance->Table<TXiRelationRessourceEleve>();
  for (Cardinal N = 1; N <= Relations.NombreArticles(); ++N) {
    TypeRelationRessourceEleve R{};
    if (!Relations.LireArticle(N, R) || R.NumeroEleve != AEleveStage || R.GenreRessource != Classe) continue;
    // The first class relation of the student decides. If its class is not tied to the destination
    // the result is 0, and the break keeps a later relation from being tried in its place.
    if (!FTranslateurReference.GetReference(TXiClasse::Classe(), R.NumeroRessource, Resultat)) Resultat = 0;
    break;
  }
  if (FTypeImport == tiAscii) SupprimerChangementsDeClasse(AIdentEleve);
  return Resultat;
}

// Enters the new student in his groups, from one of two sources: the staged relations with their
// own dates for a text import, the timetable rows otherwise. Each entry has its own level, so a
// refused group does not cost him the others. Without timetable rows, the other import types do
// nothing here.
void TUtilitaireCorrespondanceEleve::CopierGroupesEleve(Cardinal ANumeroEleve, Cardinal AEleveStage,
                                                        const TypeEleve& AEleve) {
  const TRef<IServiceRelationRessourceEleve> Service = GetServiceRelationRessourceEleve(FBaseXiDest->Services());
  if (!Service) return;
  if (FTypeImport == tiAscii) {
    const TXiRelationRessourceEleve& Relations = *FBaseXiCorrespondance->Table<TXiRelationRessourceEleve>();
    for (Cardinal N = 1; N <= Relations.NombreArticles(); ++N) {
      TypeRelationRessourceEleve R{};
      if (!Relations.LireArticle(N, R) || R.NumeroEleve != AEleveStage || R.GenreRessource != Groupe) continue;
      // From here on the local Groupe hides the enumerator of the same name, so the test of
      // GenreRessource has to stay above this line.
      Cardinal Groupe = 0;
      if (!FTranslateurReference.GetReference(TXiGroupe::Classe(), R.NumeroRessource, Groupe) || Groupe == 0) continue;
      Appeler(FBaseXiDest, u"groupe", AEleve,
              [&] { Service->AjouterEleveAuGroupe(ANumeroEleve, Groupe, R.DateDebut, R.DateFin); });
    }
    return;
  }
  if (!FLignesKrT) return;
  const TParametresAnnee* Annee = FBaseXiCorrespondance->Parametres<TParametresAnnee>();
  for (const ILignesImportKrT::TypeGroupeDeEleveKrT& G : FLignesKrT->GroupesDeEleve(AEleveStage)) {
    const Cardinal Groupe = G.IdentGroupeVLT != 0 ? FBaseXiDest->Table<TXiGroupe>()->NumeroDeIdent(G.IdentGroupeVLT) : 0;
    // Left out are groups without a counterpart in the destination and GAEV groups. The rows carry
    // no dates, so the membership runs from the first to the last day of the year parameters, and
    // without these none is added.
    if (Groupe == 0 || G.GAEV || !Annee) continue;
    Appeler(FBaseXiDest, u"groupe", AEleve, [&] {
      Service->AjouterEleveAuGroupe(ANumeroEleve, Groupe, Annee->GetPremiereDate(), Annee->GetDerniereDate());
    });
  }
  // Covers all of the student's group rows, including those of groups left out or refused above.
  FLignesKrT->ModifierNumEleveVLTDesGroupes(AEleveStage, ANumeroEleve);
}

// Gives the new student the subjects of the staged one, each in a level of its own.
void TUtilitaireCorrespondanceEleve::CopierMatieresEleve(Cardinal ANumeroEleve, Cardinal AEleveStage,
                                                         const TypeEleve& AEleve) {
  const TRef<IServiceRelationMatiereEleve> Service = GetServiceRelationMatiereEleve(FBaseXiDest->Services());
  if (!Service) return;
  const TXiRelationMatiereEleve& Relations = *FBaseXiCorrespondance->Table<TXiRelationMatiereEleve>();
  for (const Cardinal N : Relations.GetListeRelationsDEleve(AEleveStage)) {
    TypeRelationMatiereEleve R{};
    if (!Relations.LireArticle(N, R)) continue;
    TraduireReferences<TXiRelationMatiereEleve>(R, true);
    // The translation gives 0 for a subject that is not tied to a destination subject. Such a
    // relation is skipped; no subject is created at this stage.
    if (R.NumeroMatiere == 0) continue;
    Cardinal Cree = 0;
    Appeler(FBaseXiDest, u"matière", AEleve, [&] {
      Service->AjouterMatiereALEleveVT(R.NumeroMatiere, ANumeroEleve, R.Ordre, R.GenreAnnee, R.Ordre == 1, SansModalite,
                                       Cree);
    });
  }
}

// Applies the rows tied to a staged student; a row whose student was not staged is passed over.
// The keys are record numbers, not lines of the screen, and each row is read now, so the
// operator's last choice counts. Nothing marks a row as applied: a second call would go through
// them all again.
void TUtilitaireCorrespondanceEleve::Valider() {
  TXiEleve& Stages = *FBaseXiCorrespondance->Table<TXiEleve>();
  if (!FTableCorrespondanceEleve || Stages.NombreArticles() == 0) return;
  for (const auto& [Ligne, Stage] : FElevesStagesDesLignes) {
    TypeCorrespondanceEleve Row{};
    if (FTableCorrespondanceEleve->LireArticle(Ligne, Row)) ValiderLigne(Row, Stage);
  }
}

// Applies one row. Confirmed, the candidate is updated if modifications are allowed; refused, he
// keeps his data and a new student is created if creations are allowed. Without the permission
// concerned no student is written, but the timetable and class-change rows may already have been
// adjusted.
void TUtilitaireCorrespondanceEleve::ValiderLigne(const TypeCorrespondanceEleve& ALigne, Cardinal AEleveStage) {
  TypeEleve S{};
  if (!FBaseXiCorrespondance->Table<TXiEleve>()->LireArticle(AEleveStage, S)) return;
  TXiEleve& Eleves = *FBaseXiDest->Table<TXiEleve>();
  const TRef<IServiceEleve> Service = GetServiceEleve(FBaseXiDest->Services());
  if (!Service) return;
  const Cardinal Candidat = ALigne.NumeroEleveVLT;
  if (ALigne.Correspond) {
    if (FInfosKRT.Contient(I_KRT_Eleve)) ModifierNumEleveVLTKrT(AEleveStage, 0);
    if (!FModificationAutorisee || Candidat == 0) return;
    TypeEleve E{};
    Eleves.LireArticle(Candidat, E);
    TypeCoordonnees C{};
    FusionnerEleve(ALigne.PrenomEleveImport, E, S, C);
    Appeler(FBaseXiDest, u"modification", E, [&] { Service->ModifierSurModeleAvecCoordonnees(Candidat, E, C, true, false); });
    // For this import type the candidate is paired with himself here, whether or not the update
    // above was accepted. For the others, AppliquerToutesCorrespondancesEleve adds such pairs.
    if (FTypeImport == tiSconet) FAssociationCorrespondanceEleve.SetValeur(Candidat, Candidat);
    // The merge left the names alone, so E still has the destination's and the comparison tells
    // whether a change is needed. Surname, first name and birth date each have their own call and
    // level: a refused surname does not prevent the first name from being changed.
    if (E.Nom != ALigne.NomEleveImport)
      Appeler(FBaseXiDest, u"nom", E, [&] { Service->ModifierNom(Candidat, ALigne.NomEleveImport); });
    if (E.Prenom != ALigne.PrenomEleveImport)
      Appeler(FBaseXiDest, u"prénom", E, [&] { Service->ModifierPrenom(Candidat, ALigne.PrenomEleveImport); });
    // A date of 0 means that the import gave none, and the student keeps his.
    if (E.InfoNaissance.Date != ALigne.DateNaisEleveImport && ALigne.DateNaisEleveImport > 0)
      Appeler(FBaseXiDest, u"date de naissance", E,
              [&] { Service->ModifierDateNaissance(Candidat, ALigne.DateNaisEleveImport); });
    return;
  }
  // The import had prepared an update of the candidate. As the pair is refused, the student row is
  // untied from him and the class changes waiting under his identifier are deleted. This happens
  // even when no new student may be created.
  if (FInfosKRT.Contient(I_KRT_MAJEleve)) {
    ModifierNumEleveVLTKrT(AEleveStage, 0);
    TypeEleve Base{};
    Eleves.LireArticle(Candidat, Base);
    SupprimerChangementsDeClasse(Base.Ident);
  }
  if (!FCreationAutorisee) return;
  // There is no destination record to preserve, so the merge starts from the staged student
  // himself.
  TypeEleve E = S;
  TypeCoordonnees C{};
  FusionnerEleve(ALigne.PrenomEleveImport, E, S, C);
  if (AvecDonneesKRT()) {
    E.Nom = ALigne.NomEleveImport;
    E.Prenom = ALigne.PrenomEleveImport;
    E.InfoNaissance.Date = ALigne.DateNaisEleveImport;
  }
  const Cardinal Classe = ClasseDeCreation(S.Ident, AEleveStage);
  // The new student starts without a national number. When the pair was found by that number, the
  // refused candidate already holds it in the destination.
  E.NumeroNational.clear();
  // The staged login records, else the destination's defaults for students.
  TypeAuthentifiant Logins[3];
  // Genres, Stages and Logins share one order (main, CAS, ENT), which is also the order of the
  // service's parameters; a change to one has to be made in the others.
  const TypeGenreAuthentifiant Genres[3] = {GAut_Dorvan, GAut_CAS, GAut_ENT};
  const Cardinal Stages[3] = {S.NumeroAuthentifiant, S.NumeroAuthentifiantCAS, S.NumeroAuthentifiantENT};
  for (int I = 0; I < 3; ++I) {
    FBaseXiDest->Table<TXiAuthentifiant>()->InitialiserAuthentifiant(Genres[I], GConnex_Eleves, Logins[I]);
    TypeAuthentifiant Stage{};
    if (Stages[I] != 0 && FBaseXiCorrespondance->Table<TXiAuthentifiant>()->LireArticle(Stages[I], Stage)) {
      // The staged login replaces the defaults except for its identifier, which belongs to the
      // staging base; the one just prepared by the destination is kept.
      Stage.Ident = Logins[I].Ident;
      Logins[I] = Stage;
    }
  }
  const auto* RequetesLogins = FBaseXiDest->Requetes<TRequetesAuthentifiantEleve>();
  Cardinal N = 0;
  // The creation and the completion share one level, so a refusal at either step leaves no
  // half-filled student behind.
  Appeler(FBaseXiDest, u"création", E, [&] {
    Service->CreerDansClasse(E.Nom, E.Prenom, E.InfoNaissance.Date, Classe, N);
    TypeEleve Cree{};
    Eleves.LireArticleExistant(N, Cree);
    // E still has the identifier, contact and login numbers it took from the staged record. They
    // are replaced by those the service has just given the new student before E is written back,
    // otherwise he would be linked to records that are not his.
    E.Ident = Cree.Ident;
    E.NumeroCoordonnees = Cree.NumeroCoordonnees;
    E.NumeroAuthentifiant = Cree.NumeroAuthentifiant;
    E.NumeroAuthentifiantCAS = Cree.NumeroAuthentifiantCAS;
    E.NumeroAuthentifiantENT = Cree.NumeroAuthentifiantENT;
    // A login another person holds leaves the created student the ones he received.
    const bool LoginsLibres = RequetesLogins && RequetesLogins->LoginEstLibre(GAut_Dorvan, Logins[0].Login, N) &&
                              RequetesLogins->LoginEstLibre(GAut_ENT, Logins[2].Login, N);
    if (LoginsLibres)
      Service->ModifierSurModeleAvecCoordonneesEtAuthentifiants(N, E, C, Logins[0], Logins[1], Logins[2], true, true,
                                                                false);
    else
      Service->ModifierSurModeleAvecCoordonnees(N, E, C, false, false);
  });
  // N can hold a number although the level was cancelled, so the student's existence is checked
  // before anything is attached to him.
  if (N == 0 || !Eleves.ArticleExiste(N)) return;
  // The key is the candidate's number: with candidate 12 refused and the student created as 40, an
  // import that held 12 for him can find 40.
  FAssociationCorrespondanceEleve.SetValeur(Candidat, N);
  // Memberships and subjects come after the creation because they need the new number. Each is
  // applied separately, so a refusal among them does not undo the student.
  CopierGroupesEleve(N, AEleveStage, E);
  if (FTypeImport != tiSconet) CopierMatieresEleve(N, AEleveStage, E);
  if (FTypeImport == tiKRT) ModifierNumEleveVLTKrT(AEleveStage, N);
}

// Records a likely pair, confirmed until the operator says otherwise, and gives the row's number.
// The row also becomes the one awaiting a student, so the import has to stage him before it
// searches for another: a second row would take the place of the first.
Cardinal TUtilitaireCorrespondanceEleve::Enregistrer(const String& ANomEleve, const String& APrenomEleve,
                                                     TDateTime ADateNaissance, Cardinal ACandidat) {
  TypeCorrespondanceEleve Ligne{};
  Ligne.NomEleveImport = ANomEleve;
  Ligne.PrenomEleveImport = APrenomEleve;
  Ligne.DateNaisEleveImport = ADateNaissance;
  Ligne.NumeroEleveVLT = ACandidat;
  Ligne.Correspond = true;
  return AjouterCorresponanceEleve(Ligne);
}

// The searches answer the number of the row, not that of the student; the import finds the
// candidate as the current student of the destination table.
void TUtilitaireCorrespondanceEleve::PlacerCurseur(Cardinal ANumeroEleve) {
  // 0 leaves no student current.
  FBaseXiDest->Table<TXiEleve>()->Courant().Acceder(ANumeroEleve);
}

Boolean TUtilitaireCorrespondanceEleve::TrouverElevesDeMemeNumeroNational(const String& ANomEleve,
                                                                         const String& APrenomEleve,
                                                                         TDateTime ADateNaissance,
                                                                         const String& ANoNational,
                                                                         Cardinal& ANumeroCorrespondanceTrouve) {
  return Garder(u"TrouverElevesDeMemeNumeroNational", [&]() -> Boolean {
    // Refused before the search, as an empty number identifies nobody and could lead to a student
    // who has none.
    if (ANoNational.empty()) return false;
    const Cardinal Candidat = FBaseXiDest->Table<TXiEleve>()->ChercherParNumeroNational(ANoNational);
    if (Candidat == 0) return false;
    ANumeroCorrespondanceTrouve = Enregistrer(ANomEleve, APrenomEleve, ADateNaissance, Candidat);
    PlacerCurseur(Candidat);
    return true;
  });
}

// The national number goes first and the second identifier is tried when it gave nothing. A search
// that raised counts as giving nothing, so the second one still takes place.
Boolean TUtilitaireCorrespondanceEleve::TrouverElevesDeMemeNumeroNationalOuIdentSconet(
    const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance, const String& ANoNational,
    Cardinal AIdentSconet, Cardinal& ANumeroCorrespondanceTrouve) {
  if (TrouverElevesDeMemeNumeroNational(ANomEleve, APrenomEleve, ADateNaissance, ANoNational,
                                        ANumeroCorrespondanceTrouve))
    return true;
  return Garder(u"TrouverElevesDeMemeNumeroNationalOuIdentSconet", [&]() -> Boolean {
    if (AIdentSconet == 0) return false;
    TXiEleve& Eleves = *FBaseXiDest->Table<TXiEleve>();
    TypeEleve Cle{};
    Cle.IdentSconet = AIdentSconet;
    // The identifier is looked up together with the main establishment base: a student who has the
    // same identifier in another establishment base is not a candidate.
    Cle.NumeroDefautEtablissementBase = FBaseXiDest->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    const Cardinal Candidat = Eleves.NumeroDeCle(Eleves.FIndexSconetEtablissementBase, Cle, 2);
    if (Candidat == 0) return false;
    ANumeroCorrespondanceTrouve = Enregistrer(ANomEleve, APrenomEleve, ADateNaissance, Candidat);
    PlacerCurseur(Candidat);
    return true;
  });
}

// Looks for a student who shares two of the three key elements: surname and first name, then
// surname and birth date. He is recorded only if his class in the destination is ANumeroClasse. A
// namesake with another birth date is thus a candidate for class 7 when he is in class 7, and not
// when he is in class 8.
Boolean TUtilitaireCorrespondanceEleve::TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(
    const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance, Cardinal ANumeroClasse,
    Cardinal& ANumeroCorrespondanceTrouve) {
  return Garder(u"TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff", [&]() -> Boolean {
    TXiEleve& Eleves = *FBaseXiDest->Table<TXiEleve>();
    TypeEleve Cle{};
    Cle.Nom = ANomEleve;
    Cle.Prenom = APrenomEleve;
    Cardinal Garde = Eleves.NumeroDeCle(Eleves.FIndexNomPrenomNaissance, Cle, 2);
    if (Garde == 0) {
      // Tried only when the first search found nobody, and the first homonym alone is examined: if
      // his class differs, the others are not looked at.
      const TCardinalDynArray Homonymes = Eleves.NumerosElevesDeNomEtNaissance(ANomEleve, ADateNaissance);
      if (!Homonymes.empty()) Garde = Homonymes.front();
    }
    if (Garde == 0) return false;
    const auto* Requetes = FBaseXiDest->Requetes<TRequetesEleveVlt>();
    const Cardinal Classe = Requetes ? Requetes->GetClasseDeLEleve(Garde) : 0;
    Cardinal Candidat = 0;
    // A student without a class has 0 here and is not taken, even when ANumeroClasse is 0 as well.
    if (Classe != 0 && Classe == ANumeroClasse) {
      ANumeroCorrespondanceTrouve = Enregistrer(ANomEleve, APrenomEleve, ADateNaissance, Garde);
      Candidat = Garde;
    }
    // A student found but not retained leaves Candidat at 0, which clears the current student, so
    // the import cannot take him for the match.
    PlacerCurseur(Candidat);
    return Candidat != 0;
  });
}

// Remembers the new row for the next student staged. Without a table nothing is recorded, and the
// 0 kept here means that no row is waiting.
Cardinal TUtilitaireCorrespondanceEleve::AjouterCorresponanceEleve(const TypeCorrespondanceEleve& ACorrespondance) {
  FLigneAApparier = FTableCorrespondanceEleve ? FTableCorrespondanceEleve->Creer(ACorrespondance) : 0;
  return FLigneAApparier;
}

Integer TUtilitaireCorrespondanceEleve::NombreCorrespondanceEleve() const {
  return FTableCorrespondanceEleve ? static_cast<Integer>(FTableCorrespondanceEleve->NombreArticles()) : 0;
}

Cardinal TUtilitaireCorrespondanceEleve::NumeroDeLigne(Cardinal ALigne) const {
  if (!FTableCorrespondanceEleve || ALigne == 0 || ALigne > FTableCorrespondanceEleve->NombreArticles()) return 0;
  return FTableCorrespondanceEleve->FIndex->NumeroDeRang(static_cast<Integer>(ALigne));
}

// A line out of range gives an empty record, so callers need no test of their own and read a
// candidate of 0.
TypeCorrespondanceEleve TUtilitaireCorrespondanceEleve::ContenuDeLigne(Cardinal ALigne) const {
  TypeCorrespondanceEleve R{};
  if (const Cardinal N = NumeroDeLigne(ALigne)) FTableCorrespondanceEleve->LireArticle(N, R);
  return R;
}

Cardinal TUtilitaireCorrespondanceEleve::NumeroEleveVLTDeLigne(Cardinal ALigne) const {
  return ContenuDeLigne(ALigne).NumeroEleveVLT;
}

// Turns the confirmation of one line over. The flag is not part of the sort order, so the line
// keeps its place on the screen.
void TUtilitaireCorrespondanceEleve::ModifierCorrespondDeLigne(Cardinal ALigne) {
  const Cardinal N = NumeroDeLigne(ALigne);
  if (N == 0) return;
  TypeCorrespondanceEleve R = FTableCorrespondanceEleve->Lire(N);
  R.Correspond = !R.Correspond;
  FTableCorrespondanceEleve->Modifier(N, R);
}

// Settles the second and third first names when the first-name field may itself contain several.
// With "Jean", the separator and "Marie" as APrenom1, "Marie" and "Luc" in the base, the second
// name is cleared because it is already in the first field and the third stays "Luc"; it does not
// move up. With an empty APrenom1 the two results are left as they came.
void TraiterPrenomsEleveImportDonnees(const String& APrenom1, const String& APrenom2DB, const String& APrenom3DB,
                                      String& APrenom2, String& APrenom3) {
  if (APrenom1.empty()) return;
  TraiterPrenom(APrenom1, APrenom2DB, APrenom2);
  TraiterPrenom(APrenom1, APrenom3DB, APrenom3);
  if (!APrenom2.empty() && CommenceUnPrenom(APrenom1, APrenom2)) APrenom2.clear();
  if (!APrenom3.empty() && CommenceUnPrenom(APrenom1, APrenom3)) APrenom3.clear();
}

}  // namespace qv
