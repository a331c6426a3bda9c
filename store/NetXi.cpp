#include "store/NetXi.h"

#include <algorithm>
#include <typeinfo>

#include "core/base/ConversionMemorisee.h"
#include "core/base/Format.h"
#include "core/base/OctetsLE.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/Enregistrement.h"
#include "core/serial/SerialisateurParametreRaw.h"
#include "store/NetBase.h"
#include "store/ResultatsNetXi.h"
#include "store/Type_ChaineCourte.h"
#include "tables/IndexXi.h"

namespace qv {

QV_RESOURCESTRING(SLireArticleCleDejaPrise, u" : l'article d'ident %d a la clé de l'article d'ident %d, gardé (%s)")

namespace {
// The number of the article being read, for the time of its conversion (the one before is put
// back after).
class TNumeroArticleLu {
 public:
  TNumeroArticleLu(Cardinal& ANumero, Cardinal AValeur) noexcept : FNumero(ANumero), FAvant(ANumero) { ANumero = AValeur; }
  ~TNumeroArticleLu() { FNumero = FAvant; }
  TNumeroArticleLu(const TNumeroArticleLu&) = delete;
  TNumeroArticleLu& operator=(const TNumeroArticleLu&) = delete;

 private:
  Cardinal& FNumero;
  Cardinal FAvant;
};
}  // namespace

QV_DEFINIR_CLASSE(TCustomNetTable, TCustomNetDonnee)
QV_DEFINIR_CLASSE(TNetXi, TCustomNetTable)

// ---------------------------------------------------------------------------------------------
// TCustomNetTable

TCustomNetTable::~TCustomNetTable() {
  if (FConteneur && FSerialiseur) FSerialiseur->ViderConteneur(FConteneur.get(), true);
  FConteneur.reset();
  FGestionnaireConteneurs.reset();
}

void TCustomNetTable::Preparer() {
  if (FPrepare) return;
  FPrepare = true;
  // Settled here, the flags come after the serialiser: a table whose serialiser is refused
  // keeps them false.
  const bool FormatPrepare = FFormatPrepare;
  if (!FormatPrepare) {
    FFormatPrepare = true;
    GetFormatEnregistrement(FFormat);
  }
  SerialiserEnregistrementNet(FFormat, FSerialiseur);
  if (!FSerialiseur) throw EExceptionNet(Texte(SEnregistrementSansSerialiseur, {GetNom()}));
  FGestionnaireConteneurs = std::make_unique<TGestionnaireConteneurs>();
  FConteneur = CreerConteneur(*FGestionnaireConteneurs);
  if (!FormatPrepare) PreparerDrapeaux();
}

void TCustomNetTable::PreparerFormat() {
  FFormatPrepare = true;
  try {
    GetFormatEnregistrement(FFormat);
  } catch (...) {
    // As Preparer leaves a table whose format raised: nothing more is made for it.
    FPrepare = true;
    throw;
  }
  PreparerDrapeaux();
}

void TCustomNetTable::PreparerDrapeaux() {
  FRoutinesTypees = FFormat.ChampParChamp && RoutinesNetTypeesConformes();
  FEcritureTypee = FRoutinesTypees || (FFormat.ChampParChamp && EcritureNetTypeeConforme());
}

// The accessors below ask Preparer only until the table is prepared: every record read asks
// them, and the call alone would cost more than what they answer.
bool TCustomNetTable::AvecRoutinesNetTypees() {
  if (!FPrepare) Preparer();
  return FRoutinesTypees;
}

bool TCustomNetTable::AvecEcritureNetTypee() {
  if (!FPrepare) Preparer();
  return FEcritureTypee;
}

bool TCustomNetTable::EcrireEnregistrementNetType(IFormatter*, const void*) { return false; }
bool TCustomNetTable::LireEnregistrementNetType(IFormatter*, void*) { return false; }
bool TCustomNetTable::ViderEnregistrementNetType(void*) { return false; }
bool TCustomNetTable::RoutinesNetTypeesConformes() { return false; }
bool TCustomNetTable::EcritureNetTypeeConforme() { return false; }

const TypeFormatNetXi& TCustomNetTable::Format() {
  if (!FFormatPrepare) {
    TypeFormatNetXi Format;
    GetFormatEnregistrement(Format);
    FFormat = Format;
  }
  return FFormat;
}

ISerialisateurParametre* TCustomNetTable::Serialiseur() {
  if (!FPrepare) Preparer();
  return FSerialiseur.get();
}

TConteneurParametre* TCustomNetTable::Conteneur() {
  if (!FPrepare) Preparer();
  return FConteneur.get();
}

std::unique_ptr<TConteneurParametre> TCustomNetTable::CreerConteneur(TGestionnaireConteneurs& AGestionnaire) {
  String Nom;
  GetNomClasse(Nom);
  return std::unique_ptr<TConteneurParametre>(Serialiseur()->CreerConteneur(AGestionnaire, Nom));
}

void TCustomNetTable::GetFormatEnregistrement(TypeFormatNetXi& AFormat) { AFormat = TypeFormatNetXi{}; }

void TCustomNetTable::SerialiserEnregistrementNet(const TypeFormatNetXi&, TRef<ISerialisateurParametre>&) {
  throw EAbstractError(u"SerialiserEnregistrementNet");
}

void TCustomNetTable::AvantAppliquerCommande(Integer, Cardinal) {}
void TCustomNetTable::ApresAppliquerCommande(Integer, Cardinal) {}
void TCustomNetTable::GetInterfaceAnnexe(TRef<IInterface>& AInterface) { AInterface = nullptr; }

void TCustomNetTable::LireEnregistrementNet(const void*, void*, TRef<IErreur>&, Integer) {
  throw EAbstractError(u"LireEnregistrementNet");
}

void TCustomNetTable::EcrireEnregistrementNet(const void*, void*, TRef<IErreur>&, Cardinal, Integer) {
  throw EAbstractError(u"EcrireEnregistrementNet");
}

Integer TCustomNetTable::GetNombreArticles() { return 0; }
void TCustomNetTable::EtatAjoute(Integer) {}
void TCustomNetTable::EtatRetire(Integer) {}
void TCustomNetTable::SurNouvelleBase() {}
bool TCustomNetTable::DeplacerEnregistrementNet(void* ANet, void* AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  LireEnregistrementNet(ANet, AXi, AErreur, AFlag);
  return false;
}

void TCustomNetTable::ApresLectureArticle(const void*, Cardinal, TRef<IErreur>& AErreur, const void*) { AErreur.Vider(); }

void TCustomNetTable::ChargerEnregistrementXi(TConteneurParametre* AConteneur, void* AXi, TRef<IErreur>& AErreur,
                                              Integer AFlag) {
  AErreur.Vider();
  LireEnregistrementNet(AConteneur->FAdresseValeur, AXi, AErreur, AFlag);
}

void TCustomNetTable::PreparerEnregistrementNet(const void* AXi, TConteneurParametre* AConteneur,
                                                TRef<IErreur>& AErreur, Cardinal ANumero, Integer AFlag) {
  AErreur.Vider();
  if (!AvecEcritureNetTypee() || !ViderEnregistrementNetType(AConteneur->FAdresseValeur))
    Serialiseur()->Vider(AConteneur->FAdresseValeur, true);
  EcrireEnregistrementNet(AXi, AConteneur->FAdresseValeur, AErreur, ANumero, AFlag);
}

Integer TCustomNetTable::TailleEnregistrementNet() {
  ISerialisateurParametre* S = Serialiseur();
  return FTailleNet > 0 ? FTailleNet : S->Taille();
}

void TCustomNetTable::AjouterErreurDeserialisation(TRef<IErreur>& AErreur, const String& ATexte) {
  // The stored layout's class, which tells the layout the record was read with.
  RegrouperErreur(NouvelleErreur(ATexte), AErreur,
                  Texte(SErreurConversionDeserialisation, {GetNom(), String(ClasseObjet().NomClasse())}));
}

void TCustomNetTable::AjouterErreurSerialisation(TRef<IErreur>& AErreur, const String& ATexte) {
  RegrouperErreur(NouvelleErreur(ATexte), AErreur, Texte(SErreurConversionSerialisation, {GetNom()}));
}

TRef<ISerialisateurParametre> TCustomNetTable::FabriquerSerialisateurParametre(const TInfoType* AType, Integer ATaille,
                                                                               const TypeFormatNetXi& AFormat) {
  FTailleNet = ATaille > 0 ? ATaille : (AType ? AType->FTailleStockee : 0);
  return CreerSerialisateurOuBrut(AType, FTailleNet, AFormat.ChampParChamp);
}

// ---------------------------------------------------------------------------------------------
// Converters of an older base

void TTranslateurCardinal::Ajouter(Cardinal AAncienne, Cardinal ANouvelle) {
  if (!FValeurs.emplace(AAncienne, ANouvelle).second)
    throw EDuplicateKey(Texte(SConvertisseurDuplique, {Format(u"%d", {AAncienne})}));
}

Cardinal TTranslateurCardinal::Translater(Cardinal AAncienne) {
  if (AAncienne == 0) return 0;
  const auto It = FValeurs.find(AAncienne);
  return It == FValeurs.end() ? 0 : It->second;
}

IInterface* TDictionnaireConvertisseurs::Get(const String& ANom) const {
  const auto It = FObjets.find(ANom);
  return It == FObjets.end() ? nullptr : It->second.get();
}

void TDictionnaireConvertisseurs::AjouterTranslateur(const String& ANom, const TRef<IInterface>& ATranslateur) {
  if (!FObjets.emplace(ANom, ATranslateur).second) throw EDuplicateKey(Texte(SConvertisseurDuplique, {ANom}));
  if (Supports<IConvertisseurPostLecture>(ATranslateur.get())) FPostLecture.push_back(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& ANom) {
  AjouterTranslateur(ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(Construire<TTranslateurCardinal>())));
}

void TDictionnaireConvertisseurs::AjouterTranslation(const String& ANom, Cardinal AAncienne, Cardinal ANouvelle) {
  if (TRef<ITranslateurCardinal> T = Supports<ITranslateurCardinal>(Get(ANom))) T->Ajouter(AAncienne, ANouvelle);
}

Cardinal TDictionnaireConvertisseurs::Translater(const String& ANom, Cardinal AAncienne) const {
  TRef<ITranslateurCardinal> T = Supports<ITranslateurCardinal>(Get(ANom));
  return T ? T->Translater(AAncienne) : 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture() {
  for (const String& Nom : FPostLecture) {
    TRef<IConvertisseurPostLecture> C = Supports<IConvertisseurPostLecture>(Get(Nom));
    if (!C) continue;
    try {
      C->TraiterPostLecture();
    } catch (...) {
      // One converter's failure leaves the others to run, the base read all the same; the journal
      // keeps which one failed and why.
      JournaliserExceptionIgnoree(u"TDictionnaireConvertisseurs.TraiterPostLecture " + Nom);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// TNetXi: construction

TNetXi::TNetXi(bool ALiberationAutomatique, IInterface* AProprietaire, const String& ANom, TXiClientServeur_* ATable,
               TBaseXi* ABaseXi)
    : TCustomNetTable(ALiberationAutomatique, AProprietaire, ANom), FTable(ATable), FBaseXi(ABaseXi) {
  if (FTable && !AEtatBase(EB_SansServices)) {
    FTable->SetPersistance(TRef<IPersistanceXi>(this));
    FPersistanceAttachee = true;
  }
}

TNetXi::~TNetXi() {
  if (FArticleRejeu && FTable) FTable->LibererBufferTemporaire(FArticleRejeu);
  if (FPersistanceAttachee && FTable && FTable->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
    FTable->SetPersistance(nullptr);
}

bool TNetXi::AEtatBase(Integer ABit) const {
  IInfosNetBase* Infos = GetInfosNetBase();
  return Infos && ABit >= 0 && ABit < 32 && ((Infos->GetEtats() >> ABit) & 1u);
}

void TNetXi::GetNomClasse(String& ANom) {
  if (FTable)
    ANom = FTable->ClasseObjet().NomClasse();
  else
    ANom.clear();
}

void TNetXi::EtatRetire(Integer ABit) {
  TCustomNetTable::EtatRetire(ABit);
  if (ABit != EB_Lecture || !FArticleRejeu || FArticleRejeuPris) return;
  if (FTable) FTable->LibererBufferTemporaire(FArticleRejeu);
  FArticleRejeu = nullptr;
}

Integer TNetXi::GetNombreArticles() { return FTable ? static_cast<Integer>(FTable->NombreArticles()) : 0; }

void TNetXi::GetMessageArticleInexistant(String& ATexte) {
  String Classe;
  GetNomClasse(Classe);
  ATexte = Texte(SArticleInexistantNetXi, {GetNom(), Classe});
}

void TNetXi::ListeNumeros(TCardinalDynArray& ANumeros) {
  ANumeros = FTable ? FTable->ListeNumeros() : TCardinalDynArray{};
}

void TNetXi::ActiverEnvoiPartiel() { FIdentsEnvoiPartiel.Vider(); }
void TNetXi::DesactiverEnvoiPartiel() { FIdentsEnvoiPartiel.Vider(); }

bool TNetXi::EstEnregistrementVide(TConteneurParametre* AConteneur) {
  if (!Format().EnregistrementsVides) return false;
  // A described record is judged on the bytes of its fields, never on the padding of its
  // memory form (which reading leaves untouched): its stored image over a slot of 0xFF is what
  // a slot of 0xFF reads as (its Booleans read True).
  const auto* Serialisateur = dynamic_cast<const TSerialisateurParametre*>(Serialiseur());
  const TInfoType* Type = Serialisateur ? Serialisateur->InfoType() : nullptr;
  if (Type && Type->FGenre == TGenreType::tkRecord && Type->FChamps) {
    const auto Taille = static_cast<Integer>(TailleEnregistrementNet());
    std::vector<Byte> Image(static_cast<size_t>(Taille), 0xFF);
    std::vector<Byte> Vide = Image;
    NormaliserBooleensImage(Type, Vide.data(), Taille);
    EcrireImageStockee(Type, AConteneur->FAdresseValeur, Image.data(), Taille);
    return Image == Vide;
  }
  const auto* Octets = static_cast<const Byte*>(AConteneur->FAdresseValeur);
  const Integer Taille = std::min(TailleEnregistrementNet(), Serialiseur()->TailleMemoire());
  for (Integer I = 0; I < Taille; ++I)
    if (Octets[I] != 0xFF) return false;
  return true;
}

void TNetXi::SurArticleNonCree(const void*) {}
void TNetXi::AvantModification(Integer, Cardinal, const void*) {}
void TNetXi::ApresModification(Integer, Cardinal) {}
void TNetXi::LireEnregistrementSpecifique(IFormatter*, void*) {}
void TNetXi::EcrireEnregistrementSpecifique(IFormatter*, const void*) {}
void TNetXi::ArticleModifie(Integer, Cardinal) { throw EAbstractError(u"ArticleModifie"); }

// ---------------------------------------------------------------------------------------------
// Writing

void TNetXi::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  // Only the identifiers that name an article are counted: the count must match what is written.
  if (GetEnvoiPartiel()) {
    FNombreArticles = 0;
    if (FTable)
      for (auto It = FIdentsEnvoiPartiel.GetIterateur(); It.Valide();)
        if (FTable->NumeroDeIdent(It.Suivant()) != 0) ++FNombreArticles;
  } else {
    FNombreArticles = GetNombreArticles();
  }
  TCustomNetTable::Serialiser(AFormatter, AFormat);
}

void TNetXi::SerialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!AFormatter || !FTable) return;
  const String Titre = Texte(SErreurEcritureDonneesTable, {GetNom()});
  Integer Ecrits = 0;
  for (Cardinal Numero : FTable->ListeNumerosParIdent()) {
    if (GetEnvoiPartiel() && !FIdentsEnvoiPartiel.Contient(FTable->IdentDeNumero(Numero))) continue;
    TRef<IErreur> Erreur;
    EcrireArticle(AFormatter, Numero, Erreur);
    RegrouperErreur(Erreur, AErreur, Titre);
    ++Ecrits;
  }
  if (Ecrits != FNombreArticles) throw EExceptionEcritureFichier(Titre);
}

void TNetXi::EcrireArticle(IFormatter* AFormatter, Cardinal ANumero, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!FTable || !FTable->ArticleExiste(ANumero)) {
    AErreur = NouvelleErreur(Texte(SDemandeEcritureArticleInexistant));
    return;
  }
  TConteneurParametre* LConteneur = Conteneur();
  bool Converti = true;
  try {
    TBufferTemporaire Article(FTable);
    FTable->LireArticle(ANumero, Article.get());
    TRef<IErreur> Erreur;
    PreparerEnregistrementNet(Article.get(), LConteneur, Erreur, ANumero, 1);
    if (Erreur) {
      AErreur = Erreur;
      Converti = false;
    }
  } catch (EExceptionSerialisationArticle& E) {
    AErreur = NouvelleErreur(E.GetResultat() ? E.GetResultat()->GetMessage() : E.Message());
    Converti = false;
  } catch (const Exception& E) {
    AErreur = NouvelleErreur(Texte(SExceptionEgal) + E.Message());
    Converti = false;
  }
  // The refusal names the article, by its ident (its number is only this process's).
  if (!Converti) {
    TRef<IErreur> Refus = std::move(AErreur);
    RegrouperErreur(Refus, AErreur, Texte(SArticleIdentNonEcrit, {GetNom(), FTable->IdentDeNumero(ANumero)}));
  }
  if (AFormatter->EcrireCardinal(Converti ? CanariArticle : CanariArticleNonEcrit) < 0)
    throw EExceptionEcritureFichier(Texte(SErreurEcritureDonneesTable, {GetNom()}));
  if (Converti) EcrireEnregistrement(AFormatter, LConteneur);
}

void TNetXi::EcrireEnregistrement(IFormatter* AFormatter, TConteneurParametre* AConteneur) {
  try {
    if (Format().EnregistrementSpecifique)
      EcrireEnregistrementSpecifique(AFormatter, AConteneur->FAdresseValeur);
    else if (!AvecEcritureNetTypee() || !EcrireEnregistrementNetType(AFormatter, AConteneur->FAdresseValeur))
      Serialiseur()->EcrireValeur(AConteneur, AFormatter, false);
  } catch (EExceptionEcritureFichier&) {
    throw;
  } catch (const std::exception& E) {
    throw EExceptionEcritureFichier(TRef<IResultat>(ErreurDeLException(E)));
  }
}

// ---------------------------------------------------------------------------------------------
// Reading

void TNetXi::DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!AFormatter || FNombreArticles <= 0) return;
  // The title is made only for an error: a base reads hundreds of tables.
  const auto Titre = [this] { return Texte(SLireDonneeErreurChargement, {GetNom()}); };
  const auto Regrouper = [&](const TRef<IErreur>& AElement) {
    if (AElement) RegrouperErreur(AElement, AErreur, Titre());
  };
  if (!FTable) {
    // A convert-only layout: each record converted, nothing kept; any other layout without a
    // table cannot read articles.
    if (!ConvertitSansTable()) throw EExceptionLectureFichier(Titre());
    for (Integer I = 0; I < FNombreArticles; ++I) {
      TRef<IErreur> Erreur;
      LireArticleSansTable(AFormatter, Erreur);
      Regrouper(Erreur);
    }
    return;
  }
  // One temporary record serves every article: LireArticle gives it its defaults before it
  // fills it, and leaves it alone otherwise. The article list takes its room once (for a count
  // within reason: the file's count is only a claim until the articles are read).
  FTable->PrevoirCreations(std::min<Integer>(FNombreArticles, Integer{1} << 20));
  TBufferTemporaire Article(FTable);
  // A layout with its own typed loop reads the articles alike without a call per step.
  if (LireArticlesNetTypes(AFormatter, Article.get(), AErreur)) return;
  for (Integer I = 0; I < FNombreArticles; ++I) {
    TRef<IErreur> Erreur;
    LireArticle(AFormatter, Erreur, Article.get());
    Regrouper(Erreur);
  }
}

bool TNetXi::LireArticlesNetTypes(IFormatter*, void*, TRef<IErreur>&) { return false; }

void TNetXi::RegrouperErreurArticleTitree(const TRef<IErreur>& AElement, TRef<IErreur>& AErreur) {
  RegrouperErreur(AElement, AErreur, Texte(SLireDonneeErreurChargement, {GetNom()}));
}

void TNetXi::RelancerEnLectureFichier(const std::exception& AException) {
  throw EExceptionLectureFichier(TRef<IResultat>(ErreurDeLException(AException)));
}

void TNetXi::LireEnregistrement(IFormatter* AFormatter, TConteneurParametre* AConteneur) {
  try {
    if (Format().EnregistrementSpecifique) {
      Serialiseur()->Vider(AConteneur->FAdresseValeur, true);
      LireEnregistrementSpecifique(AFormatter, AConteneur->FAdresseValeur);
    } else if (!AvecRoutinesNetTypees() || !LireEnregistrementNetType(AFormatter, AConteneur->FAdresseValeur)) {
      Serialiseur()->LireValeur(AConteneur, AFormatter, false);
    }
  } catch (EExceptionLectureFichier&) {
    throw;
  } catch (const std::exception& E) {
    RelancerEnLectureFichier(E);
  }
}

namespace {
// The conversion of the general reading: the layout's own.
bool DeplacerNetGeneral(TNetXi& ATable, void* ANet, void* AXi, TRef<IErreur>& AErreur) {
  return ATable.DeplacerEnregistrementNet(ANet, AXi, AErreur, 0);
}
}  // namespace

void TNetXi::LireArticle(IFormatter* AFormatter, TRef<IErreur>& AErreur, void* AArticle) {
  AErreur.Vider();
  if (!LireCanariArticle(AFormatter, AErreur)) return;
  TConteneurParametre* LConteneur = Conteneur();
  LireEnregistrement(AFormatter, LConteneur);
  // Only a format with empty records has a record to look at (the format is read once a table).
  if (Format().EnregistrementsVides && EstEnregistrementVide(LConteneur)) return;
  TerminerLectureArticle(LConteneur->FAdresseValeur, AErreur, AArticle, &DeplacerNetGeneral);
}

void TNetXi::TerminerLectureArticle(void* ANet, TRef<IErreur>& AErreur, void* AArticle, TDeplacerNet ADeplacer) {
  // The translated title is built only for an article that gives an error.
  auto Regrouper = [&](const TRef<IErreur>& AElement) {
    if (AElement) RegrouperErreur(AElement, AErreur, Texte(SLireArticleErreurConvertion, {GetNom()}));
  };
  FTable->ReinitialiserContenuLu(AArticle);
  // The stored record is read again for the next article: a layout may move it.
  bool NetDeplace = false;
  try {
    TRef<IErreur> Erreur;
    const TNumeroArticleLu LNumeroLu(FNumeroArticleLu, FTable->ProchainNumero());
    NetDeplace = ADeplacer(*this, ANet, AArticle, Erreur);
    if (Erreur) {
      if (Supports<IAbandonLectureArticle>(Erreur)) {
        AErreur.Vider();
        return;
      }
      Regrouper(Erreur);
    }
  } catch (EExceptionDeserialisationArticle& E) {
    Regrouper(NouvelleErreur(E.GetResultat() ? E.GetResultat()->GetMessage() : E.Message()));
    return;
  }

  const TInfoChamp* ChampIdent = FTable->IndexIdent() ? FTable->ChampIdent() : nullptr;
  const Cardinal Ident = ChampIdent ? *static_cast<const Cardinal*>(ChampIdent->Valeur(AArticle)) : 0;
  if (ChampIdent && Ident == 0) {
    Regrouper(NouvelleErreur(Texte(SLireArticleIdentZero, {GetNom()})));
    SurArticleNonCree(AArticle);
    return;
  }
  if (ChampIdent && FTable->CompteurIdent() < Ident) FTable->SetCompteurIdent(Ident);
  // The article takes the temporary record's content (which it keeps on a refusal).
  const Cardinal Numero = FTable->CreerEnMemoireEnDeplacant(AArticle);
  if (Numero != 0) {
    // The article just made, at its place in the list (looked up the usual way otherwise), read
    // across the list's gap, which a look-up leaves where it is.
    const TListeArticlesXi& Liste = FTable->ListeArticles();
    const TArticleXi_* LCree =
        Numero <= static_cast<Cardinal>(Liste.Count()) ? Liste.Item(static_cast<Integer>(Numero) - 1) : nullptr;
    const void* Cree = FTable->ContenuArticle(LCree ? LCree : FTable->GetArticle(Numero, gaException));
    TRef<IErreur> Erreur;
    ApresLectureArticle(NetDeplace ? Cree : ANet, Numero, Erreur, Cree);
    Regrouper(Erreur);
  } else {
    const String Refus = FTable->HookRefusant() ? FTable->HookRefusant()->ClasseObjet().NomClasse() : String();
    // A key that an article read before holds: both idents are named, the first article kept.
    auto* Index = dynamic_cast<TIndexComparaison_*>(FTable->HookRefusant());
    TCardinalDynArray Tenants;
    if (Index && ChampIdent && Index->EstUnique())
      Tenants = Index->ListeNumerosDeCle(AArticle, static_cast<Integer>(Index->ChampsCle().size()));
    const Cardinal Tenant = Tenants.empty() ? 0 : Tenants.front();
    String Message = Texte(SLireArticleErreurCreation, {GetNom(), Refus});
    if (Tenant != 0)
      Message += Texte(SLireArticleCleDejaPrise, {Ident, FTable->IdentDeNumero(Tenant), Index->ToString()});
    Regrouper(NouvelleErreur(Message));
    SurArticleNonCree(AArticle);
  }
}

// LireCanariArticle past its common case (a written article's canary in memory): the canary in
// place at AEnPlace, else read by the formatter; a canary that is neither raises, the canary of
// an article not written gives its error and false.
bool TNetXi::LireCanariArticleRare(IFormatter* AFormatter, const Byte* AEnPlace, TRef<IErreur>& AErreur) {
  Cardinal Canari = 0;
  bool Lu = false;
  if (AEnPlace) {
    Canari = LireCardinalLE(AEnPlace);
    Lu = true;
  } else {
    try {
      Lu = AFormatter->LireCardinal(Canari) >= 0;
    } catch (const std::exception&) {
      Lu = false;
    }
  }
  if (!Lu || (Canari != CanariArticle && Canari != CanariArticleNonEcrit))
    throw EExceptionLectureFichier(Texte(SCanaryNonVerifie, {GetNom()}));
  if (Canari == CanariArticleNonEcrit) {
    AErreur = NouvelleErreur(Texte(SArticleNonEcrit, {GetNom()}));
    return false;
  }
  return true;
}

bool TNetXi::LireCanariArticle(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  if (!Format().Canaris) return true;
  // Where the formatter holds the bytes in memory they are taken in place (as a record's fixed
  // fields are); otherwise the formatter reads them.
  const Byte* EnPlace = AFormatter->LireTamponEnPlace(4);
  if (EnPlace && LireCardinalLE(EnPlace) == CanariArticle) [[likely]]
    return true;
  return LireCanariArticleRare(AFormatter, EnPlace, AErreur);
}

void TNetXi::ConvertirSansTable(void*, TRef<IErreur>&) {}

void TNetXi::LireArticleSansTable(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!LireCanariArticle(AFormatter, AErreur)) return;
  TConteneurParametre* LConteneur = Conteneur();
  LireEnregistrement(AFormatter, LConteneur);
  if (Format().EnregistrementsVides && EstEnregistrementVide(LConteneur)) return;
  TRef<IErreur> Erreur;
  try {
    ConvertirSansTable(LConteneur->FAdresseValeur, Erreur);
  } catch (EExceptionDeserialisationArticle& E) {
    Erreur = NouvelleErreur(E.GetResultat() ? E.GetResultat()->GetMessage() : E.Message());
  }
  if (Erreur && !Supports<IAbandonLectureArticle>(Erreur))
    RegrouperErreur(Erreur, AErreur, Texte(SLireArticleErreurConvertion, {GetNom()}));
}

void TNetXi::ApresDeserialisation(TRef<IErreur>& AErreur) {
  TCustomNetTable::ApresDeserialisation(AErreur);
  if (FTable && FBaseXi) {
    IInfosNetBase* Infos = GetInfosNetBase();
    FBaseXi->InitialiserArticlesInitiaux(&FTable->ClasseObjet(), Infos && EstBaseRecue(Infos->GetEtats()));
  }
}

// ---------------------------------------------------------------------------------------------
// Changes made by the services

Cardinal TNetXi::Creer(void* AEnregistrement) {
  Cardinal Numero = 0;
  if (TRef<IResultat> Refus = CreerArticle(AEnregistrement, Numero)) Refus->Lever();
  return Numero;
}

bool TNetXi::Modifier(Cardinal ANumero, void* AEnregistrement) {
  if (TRef<IResultat> Refus = ModifierArticle(ANumero, AEnregistrement)) Refus->Lever();
  return true;
}

bool TNetXi::Supprimer(Cardinal ANumero) {
  if (TRef<IResultat> Refus = SupprimerArticle(ANumero)) Refus->Lever();
  return true;
}

void TNetXi::OuvrirSession() {
  IInterface* Proprietaire = GetProprietaire();
  // A base with no container answers for its session itself, unless its class says otherwise:
  // once a class was seen to give its own session, the session of its bases is asked straight,
  // without an interface query at every change.
  thread_local TConversionMemorisee<TNetBase> VersBase;
  thread_local const std::type_info* ClasseSessionPropre = nullptr;
  TNetBase* Base = VersBase(Proprietaire);
  if (Base && !Base->Conteneur()) {
    ISessionDeTravail* Propre = Base;
    const std::type_info* Classe = &typeid(*Base);
    if (Classe == ClasseSessionPropre) {
      Propre->Ouvrir();
      return;
    }
    const TRef<ISessionDeTravail> Session = Supports<ISessionDeTravail>(Proprietaire);
    if (Session.get() == Propre) ClasseSessionPropre = Classe;
    if (Session) Session->Ouvrir();
    return;
  }
  if (TRef<ISessionDeTravail> Session = Supports<ISessionDeTravail>(Proprietaire)) Session->Ouvrir();
}

// The refusal of a creation or a modification: the key text is the text of the index that
// refused, when the table's last result says a hook refused (ACodeCle) and names it.
template <class TRefus>
TRef<IResultat> TNetXi::RefusAvecCle(Integer ACodeCle) {
  TRefus* Refus = Construire<TRefus>(true, this);
  TRef<IResultat> Resultat(Refus);
  const THookXi* Hook = FTable->HookRefusant();
  if (FTable->DernierResultat() == ACodeCle && Hook) {
    const auto* Index = dynamic_cast<const TIndexXi*>(Hook);
    Refus->SetTexteCle(Index ? Index->ToString() : Hook->ClasseObjet().NomClasse());
  }
  return Resultat;
}

TRef<IResultat> TNetXi::CreerArticle(void* AEnregistrement, Cardinal& ANumero) {
  ANumero = 0;
  const TInfoChamp* ChampIdent = FTable->IndexIdent() ? FTable->ChampIdent() : nullptr;
  const Cardinal Ident = FTable->CompteurIdent() + 1;
  if (ChampIdent) *static_cast<Cardinal*>(ChampIdent->Valeur(AEnregistrement)) = Ident;
  AvantModification(cGenreCreation, 0, AEnregistrement);
  // The level opens before the counter moves, so that a rollback gives its value back.
  FTable->OuvrirNiveauEnAttente();
  const Cardinal Numero = FTable->CreerEnMemoire(AEnregistrement);
  if (Numero == 0) return RefusAvecCle<TResultatBaseCreationImpossible>(cResultatCreationRefusee);
  if (ChampIdent) FTable->SetCompteurIdent(Ident);
  ArticleModifie(cGenreCreation, Numero);
  OuvrirSession();
  ApresModification(cGenreCreation, Numero);
  FTable->LireArticle(Numero, AEnregistrement);
  ANumero = Numero;
  return nullptr;
}

TRef<IResultat> TNetXi::ModifierArticle(Cardinal ANumero, void* AEnregistrement) {
  AvantModification(cGenreModification, ANumero, AEnregistrement);
  if (!FTable->ModifierEnMemoire(ANumero, AEnregistrement))
    return RefusAvecCle<TResultatBaseModificationImpossible>(cResultatModificationRefusee);
  ArticleModifie(cGenreModification, ANumero);
  OuvrirSession();
  ApresModification(cGenreModification, ANumero);
  FTable->LireArticle(ANumero, AEnregistrement);
  return nullptr;
}

TRef<IResultat> TNetXi::SupprimerArticle(Cardinal ANumero) {
  std::exception_ptr Avant;
  try {
    AvantModification(cGenreSuppression, ANumero, nullptr);
  } catch (...) {
    Avant = std::current_exception();
  }
  // Recorded before the deletion, so that the command holds the article's last content.
  ArticleModifie(cGenreSuppression, ANumero);
  const bool Supprime = FTable->SupprimerEnMemoire(ANumero);
  if (Avant) std::rethrow_exception(Avant);
  if (!Supprime) return TRef<IResultat>(Construire<TResultatBaseSuppressionImpossible>(true, this));
  OuvrirSession();
  ApresModification(cGenreSuppression, ANumero);
  return nullptr;
}

void TNetXi::SerialiserArticle(Cardinal ANumero, Cardinal& AIdent, TConteneurParametre* AConteneur) {
  AIdent = 0;
  if (!FTable || ANumero == 0) return;
  if (const TArticleXi_* Article = FTable->GetArticle(ANumero, gaNil))
    SerialiserArticleTrouve(Article, ANumero, AIdent, AConteneur);
}

void TNetXi::SerialiserArticleTrouve(const TArticleXi_* AArticle, Cardinal ANumero, Cardinal& AIdent,
                                     TConteneurParametre* AConteneur) {
  // Read where the article lies: a command of each changed row copies no record to build its
  // stored form. The ident is the article's own field (IdentDeNumero without a second look-up).
  const void* Contenu = FTable->ContenuArticle(AArticle);
  AIdent = FTable->IndexIdent() ? *static_cast<const Cardinal*>(FTable->ChampIdent()->Valeur(Contenu)) : 0;
  TRef<IErreur> Erreur;
  PreparerEnregistrementNet(Contenu, AConteneur, Erreur, ANumero, 1);
  if (Erreur) Erreur->Lever();
}

// ---------------------------------------------------------------------------------------------
// Replaying a change

void TNetXi::AppliquerModification(TConteneurParametre* AConteneur, Integer AGenre, Cardinal AIdent,
                                   TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!FTable) return;
  Cardinal Numero = 0;
  if (AGenre == cGenreModification || AGenre == cGenreSuppression) {
    Numero = FTable->NumeroDeIdent(AIdent);
    if (Numero == 0) return;
  } else if (AGenre != cGenreCreation) {
    return;
  }
  const bool EnLecture = AEtatBase(EB_Lecture);
  if (!EnLecture) {
    try {
      AvantAppliquerCommande(AGenre, Numero);
    } catch (const std::exception&) {
      // The replay goes on: the hook only prepares.
    }
  }
  // While the base is read, the record kept from the previous command (unless a replay inside
  // this one holds it); a scratch record of the table otherwise.
  struct TArticleApplique {
    TNetXi& FNetXi;
    void* FBuffer = nullptr;
    bool FGarde = false;
    TArticleApplique(TNetXi& ANetXi, bool AEnLecture) : FNetXi(ANetXi) {
      if (AEnLecture && !FNetXi.FArticleRejeuPris) {
        if (!FNetXi.FArticleRejeu) FNetXi.FArticleRejeu = FNetXi.FTable->AllouerBufferTemporaire();
        FNetXi.FArticleRejeuPris = FGarde = true;
        FBuffer = FNetXi.FArticleRejeu;
      } else {
        FBuffer = FNetXi.FTable->AllouerBufferTemporaire();
      }
    }
    ~TArticleApplique() {
      if (FGarde)
        FNetXi.FArticleRejeuPris = false;
      else
        FNetXi.FTable->LibererBufferTemporaire(FBuffer);
    }
    TArticleApplique(const TArticleApplique&) = delete;
    TArticleApplique& operator=(const TArticleApplique&) = delete;
    void* get() const noexcept { return FBuffer; }
  };
  const TArticleApplique Article(*this, EnLecture);
  if (Numero != 0)
    FTable->LireArticle(Numero, Article.get());
  else
    FTable->ReinitialiserContenuLu(Article.get());
  if (AGenre != cGenreSuppression) {
    {
      const TNumeroArticleLu LNumeroLu(FNumeroArticleLu, !EnLecture ? 0 : Numero != 0 ? Numero : FTable->ProchainNumero());
      ChargerEnregistrementXi(AConteneur, Article.get(), AErreur, AGenre);
    }
    if (AErreur) return;
    if (!EnLecture) {
      try {
        AvantModification(AGenre, Numero, Article.get());
      } catch (const std::exception&) {
        // The change is replayed whatever the hook says: it was committed elsewhere.
      }
    }
  }
  const TInfoChamp* ChampIdent = FTable->IndexIdent() ? FTable->ChampIdent() : nullptr;
  const auto MonterCompteur = [&] {
    if (!ChampIdent) return;
    const Cardinal Ident = *static_cast<const Cardinal*>(ChampIdent->Valeur(Article.get()));
    if (FTable->CompteurIdent() < Ident) {
      FTable->OuvrirNiveauEnAttente();
      FTable->SetCompteurIdent(Ident);
    }
  };
  const auto CodeErreur = [&] { return std::abs(FTable->DernierResultat()); };
  switch (AGenre) {
    case cGenreCreation: {
      MonterCompteur();
      // The article takes the temporary record's content, which it keeps on a refusal.
      Numero = FTable->CreerEnMemoireEnDeplacant(Article.get());
      if (Numero == 0) {
        SurArticleNonCree(Article.get());
        AErreur = NouvelleErreur(Texte(SImpossibleCreerArticle, {GetNom(), CodeErreur()}));
      } else if (EnLecture) {
        ApresLectureArticle(AConteneur->FAdresseValeur, Numero, AErreur,
                            FTable->ContenuArticle(FTable->GetArticle(Numero, gaException)));
      } else {
        ApresModification(cGenreCreation, Numero);
      }
      break;
    }
    case cGenreModification:
      MonterCompteur();
      if (!FTable->ModifierEnMemoire(Numero, Article.get())) {
        AErreur = NouvelleErreur(Texte(SImpossibleModifierArticle, {GetNom(), CodeErreur()}));
      } else if (EnLecture) {
        ApresLectureArticle(AConteneur->FAdresseValeur, Numero, AErreur, Article.get());
      } else {
        ApresModification(cGenreModification, Numero);
      }
      break;
    default:
      if (EnLecture) SurArticleNonCree(Article.get());
      if (!FTable->SupprimerEnMemoire(Numero))
        AErreur = NouvelleErreur(Texte(SImpossibleSupprimerArticle, {GetNom(), CodeErreur()}));
      else if (!EnLecture)
        ApresModification(cGenreSuppression, 0);
      break;
  }
  if (!EnLecture && !AErreur) ApresAppliquerCommande(AGenre, Numero);
}

// ---------------------------------------------------------------------------------------------
// Record parameters of remote calls

namespace {

bool EstTexteCourt(const TInfoType* AType) { return AType->FNom.rfind(u"TypeChaineCourte", 0) == 0; }

// The field of a record of type AType at ARecord that holds AAdresse, its path dotted through
// nested records; empty when no field does.
String NomChampA(const TInfoType* AType, const void* ARecord, const void* AAdresse) {
  if (!AType || AType->FGenre != TGenreType::tkRecord || !AType->FChamps) return {};
  const auto* Cible = static_cast<const Byte*>(AAdresse);
  for (const TChampEnregistrement& C : *AType->FChamps) {
    const Byte* Champ = static_cast<const Byte*>(ARecord) + C.FDecalage;
    if (!C.FType || Cible < Champ || Cible >= Champ + C.FType->FTaille) continue;
    if (C.FType->FGenre == TGenreType::tkRecord && !EstTexteCourt(C.FType)) {
      const String Interieur = NomChampA(C.FType, Champ, AAdresse);
      if (!Interieur.empty()) return C.FNom + u"." + Interieur;
    }
    return C.FNom;
  }
  return {};
}

}  // namespace

void TNetXi::LireEnregistrementDepuis(TConteneurParametre* AConteneur, IFormatter* AFormatter) {
  TConteneurParametre* LConteneur = Conteneur();
  TRef<IErreur> Erreur;
  {
    // A client's text longer than its stored field is refused, never cut.
    TGardeTextesCourts Garde;
    LireEnregistrement(AFormatter, LConteneur);
    ChargerEnregistrementXi(LConteneur, AConteneur->FAdresseValeur, Erreur, 0);
    if (Garde.TexteCoupe()) {
      const auto* Serialisateur = dynamic_cast<const TSerialisateurParametre*>(Serialiseur());
      String Champ = NomChampA(Serialisateur ? Serialisateur->InfoType() : nullptr, LConteneur->FAdresseValeur,
                               Garde.Adresse());
      if (Champ.empty()) Champ = u"?";
      auto* Refus = Construire<TResultatBaseModificationImpossible>(true, this);
      const TRef<IResultat> Resultat(Refus);
      Refus->SetTexteCle(Texte(STexteTropLongPourSonChamp, {Champ, static_cast<Integer>(Garde.Longueur()),
                                                             static_cast<Integer>(Garde.Capacite())}));
      Resultat->Lever();
    }
  }
  if (Erreur) Erreur->Lever();
}

void TNetXi::EcrireEnregistrementVers(TConteneurParametre* AConteneur, IFormatter* AFormatter) {
  TConteneurParametre* LConteneur = Conteneur();
  TRef<IErreur> Erreur;
  PreparerEnregistrementNet(AConteneur->FAdresseValeur, LConteneur, Erreur, 0, 0);
  if (Erreur) Erreur->Lever();
  EcrireEnregistrement(AFormatter, LConteneur);
}

}  // namespace qv
