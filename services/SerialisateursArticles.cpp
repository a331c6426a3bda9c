#include "services/SerialisateursArticles.h"

#include <cstring>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/ContexteSerialisation.h"
#include "store/NetXi.h"
#include "tables/XiCS.h"

namespace qv {

QV_RESOURCESTRING(SGenreArticleSansTable, u"Genre d'article %d invalide : %d genres déclarés")
QV_RESOURCESTRING(STableStockeeInconnue, u"Table stockée \"%s\" inconnue")
QV_RESOURCESTRING(STranstypageTableStockee, u"Transtypage de classe incorrect : \"%s\" n'est pas une table stockée")
QV_RESOURCESTRING(SMethodeADeclarerInconnue, u"Méthode %s inconnue du service %s")
QV_RESOURCESTRING(SParametreADeclarerInconnu, u"Paramètre %s inconnu dans la méthode %s")
QV_RESOURCESTRING(SParametreADeclarerIncompatible, u"Le paramètre %s de la méthode %s ne peut pas recevoir le sérialiseur %s")
QV_RESOURCESTRING(STableSansFormeStockee, u"La table %s n'a pas de forme stockée")

QV_DEFINIR_CLASSE(TSerialisateurParametreCardinal, TSerialisateurParametre)
QV_DEFINIR_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
QV_DEFINIR_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
QV_DEFINIR_CLASSE(TSerialisateurArticle, TSerialisateurParametreRaw)

namespace {

TNomDonneeSansForme& NomDonneeSansForme() {
  static TNomDonneeSansForme LNomDonnee = nullptr;
  return LNomDonnee;
}

// The stored table of that name in the formatter's context.
TNetXi* NetXiDuContexte(IFormatter* AFormatter, const String& ANom) {
  const TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  const TRef<IInterface> Objet = Contexte ? Contexte->GetObjet(ANom) : TRef<IInterface>();
  if (!Objet) throw EReadError(Texte(STableStockeeInconnue, {ANom}));
  auto* NetXi = dynamic_cast<TNetXi*>(Objet.get());
  if (!NetXi) throw EInvalidCast(Texte(STranstypageTableStockee, {ANom}));
  return NetXi;
}

// Reads a stored table's name and gives that table of the context.
TNetXi* LireNetXiNomme(IFormatter* AFormatter) {
  String Nom;
  AFormatter->LireChaine(Nom);
  return NetXiDuContexte(AFormatter, Nom);
}

void EcrireIdent(IFormatter* AFormatter, TXiClientServeur_* ATable, Cardinal ANumero) {
  AFormatter->EcrireCardinal(ATable ? ATable->IdentDeNumeroExistant(ANumero) : ANumero);
}

// The size of the table's record in the original 32-bit build.
Integer TailleEnregistrement32(TXiClientServeur_* ATable) {
  if (!ATable) return 0;
  const TInfoType* Info = ATable->Descripteur().FInfoType;
  return Info ? Info->FTailleStockee : static_cast<Integer>(ATable->Descripteur().FTaille);
}

Cardinal LireNumero(IFormatter* AFormatter, TXiClientServeur_* ATable) {
  Cardinal Ident = 0;
  AFormatter->LireCardinal(Ident);
  return ATable ? ATable->NumeroDeIdentExistant(Ident) : Ident;
}

}  // namespace

void DefinirNomDonneeSansForme(TNomDonneeSansForme ANomDonnee) { NomDonneeSansForme() = ANomDonnee; }

String NomDonneeTable(TXiClientServeur_* ATable) {
  if (!ATable) return {};
  if (const TRef<IPersistanceXi> Persistance = ATable->GetPersistance()) return Persistance->NomDonnee();
  return NomDonneeSansForme() ? NomDonneeSansForme()(*ATable) : String();
}

// ---------------------------------------------------------------------------------------------
// TSerialisateurParametreCardinal

TSerialisateurParametreCardinal::TSerialisateurParametreCardinal(bool ALiberationAutomatique)
    : TSerialisateurParametre(ALiberationAutomatique, InfoTypeDe(static_cast<Cardinal*>(nullptr))) {}

TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreCardinal(ANom, this);
}

void TSerialisateurParametreCardinal::Copier(const void* ASource, void* ADestination, bool) {
  std::memmove(ADestination, ASource, sizeof(Cardinal));
}

void TSerialisateurParametreCardinal::Vider(void* AAdresse, bool) { std::memset(AAdresse, 0, sizeof(Cardinal)); }

void TSerialisateurParametreCardinal::ConstruireValeur(void* AAdresse) { std::memset(AAdresse, 0, sizeof(Cardinal)); }

// ---------------------------------------------------------------------------------------------
// TSerialisateurNumeroArticle

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(bool ALiberationAutomatique, TXiClientServeur_* ATable)
    : TSerialisateurParametreCardinal(ALiberationAutomatique), FTable(ATable) {}

void TSerialisateurNumeroArticle::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  EcrireIdent(AFormatter, FTable, static_cast<TConteneurParametreCardinal*>(AConteneur)->Valeur());
}

void TSerialisateurNumeroArticle::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  static_cast<TConteneurParametreCardinal*>(AConteneur)->Valeur() = LireNumero(AFormatter, FTable);
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomDonneeTable(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Deserialiser(AFormatter, AFormat);
  FTable = LireNetXiNomme(AFormatter)->GetTable();
}

void TSerialisateurNumeroArticle::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  EcrireElementTrace(AFormatter, u"NomTable", [&] { AFormatter->EcrireChaine(NomDonneeTable(FTable)); });
}

// ---------------------------------------------------------------------------------------------
// TSerialisateurNumeroEtGenreArticle

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(bool ALiberationAutomatique,
                                                                       TInfoParametreServiceInvocable* AParametreGenre,
                                                                       std::vector<TXiClientServeur_*> ATables)
    : TSerialisateurParametreCardinal(ALiberationAutomatique),
      FParametreGenre(AParametreGenre),
      FNomCompletParametreGenre(AParametreGenre ? AParametreGenre->FNomComplet : String()),
      FTables(std::move(ATables)) {}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                        const String& ANom) {
  if (!FParametreGenre) throw Exception(Texte(SParametreADeclarerInconnu, {FNomCompletParametreGenre, ANom}));
  return new TConteneurNumeroEtGenreArticle(ANom, this, AGestionnaire.GetOrCreate(FParametreGenre));
}

void TSerialisateurNumeroEtGenreArticle::AvantEcriture(void* ACadre, Word, TConteneurParametre* AConteneur) {
  // The genre's own container is filled only while the genre parameter itself is written.
  TConteneurParametre* Genre = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur)->FConteneurGenreArticle;
  if (ACadre) FParametreGenre->Copier(FParametreGenre->AdresseValeur(ACadre), Genre->FAdresseValeur, false);
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(Byte AGenre) const {
  if (AGenre >= FTables.size())
    throw Exception(Texte(SGenreArticleSansTable, {static_cast<Integer>(AGenre), static_cast<Integer>(FTables.size())}));
  return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  auto* Conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
  const Byte Genre = Conteneur->ValeurGenre();
  TXiClientServeur_* Table = TableDuGenre(Genre);
  const Cardinal Numero = Conteneur->Valeur();
  const Cardinal Ident = Table ? Table->IdentDeNumeroExistant(Numero) : Numero;
  AFormatter->EcrireByte(Genre);
  AFormatter->EcrireCardinal(Ident);
}

void TSerialisateurNumeroEtGenreArticle::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  Byte Genre = 0;
  AFormatter->LireByte(Genre);
  TXiClientServeur_* Table = TableDuGenre(Genre);
  static_cast<TConteneurParametreCardinal*>(AConteneur)->Valeur() = LireNumero(AFormatter, Table);
}

void TSerialisateurNumeroEtGenreArticle::LierParametres(const TInfosParametresParNomComplet& ADictionnaire) {
  FParametreGenre = ADictionnaire.Chercher(FNomCompletParametreGenre);
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FNomCompletParametreGenre);
  AFormatter->EcrireLongInt(static_cast<LongInt>(FTables.size()));
  for (TXiClientServeur_* Table : FTables) AFormatter->EcrireChaine(NomDonneeTable(Table));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FNomCompletParametreGenre);
  FParametreGenre = nullptr;
  LongInt Nombre = 0;
  AFormatter->LireLongInt(Nombre);
  VerifierNombreLisible(AFormatter, Nombre, sizeof(LongInt));  // each name takes its length at least
  std::vector<TXiClientServeur_*> Tables;
  Tables.reserve(static_cast<size_t>(Nombre));
  for (LongInt I = 0; I < Nombre; ++I) {
    String Nom;
    AFormatter->LireChaine(Nom);
    Tables.push_back(Nom.empty() ? nullptr : NetXiDuContexte(AFormatter, Nom)->GetTable());
  }
  FTables = std::move(Tables);
}

void TSerialisateurNumeroEtGenreArticle::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  EcrireElementTrace(AFormatter, u"InfoParametreGenre",
                     [&] { AFormatter->EcrireChaine(FParametreGenre ? FParametreGenre->FNom : FNomCompletParametreGenre); });
  EcrireElementTrace(AFormatter, u"Tables", [&] {
    for (TXiClientServeur_* Table : FTables)
      EcrireElementTrace(AFormatter, u"Table", [&] { AFormatter->EcrireChaine(Table ? NomDonneeTable(Table) : String(u"NIL")); });
  });
}

// ---------------------------------------------------------------------------------------------
// TSerialisateurArticle

TSerialisateurArticle::TSerialisateurArticle(bool ALiberationAutomatique, TXiClientServeur_* ATable)
    : TSerialisateurParametreRaw(ALiberationAutomatique, TailleEnregistrement32(ATable),
                                 ATable ? ATable->Descripteur().FInfoType : nullptr),
      FTable(ATable) {}

Integer TSerialisateurArticle::Taille() {
  return FTable ? static_cast<Integer>(FTable->Descripteur().FTaille) : TSerialisateurParametreRaw::Taille();
}

TNetXi* TSerialisateurArticle::NetXi() {
  if (FNetXi) return FNetXi;
  if (FTable) FNetXi = dynamic_cast<TNetXi*>(FTable->GetPersistance().get());
  if (!FNetXi) throw Exception(Texte(STableSansFormeStockee, {FTable ? FTable->ClasseObjet().NomClasse() : String()}));
  return FNetXi;
}

void TSerialisateurArticle::Copier(const void* ASource, void* ADestination, bool) {
  if (!FTable) LeverSansInfoType();
  if (ASource != ADestination) FTable->Descripteur().FCopier(ASource, ADestination);
}

void TSerialisateurArticle::Vider(void* AAdresse, bool) {
  if (!FTable) LeverSansInfoType();
  FTable->Descripteur().FReinitialiser(AAdresse);
}

void TSerialisateurArticle::ConstruireValeur(void* AAdresse) { TSerialisateurParametre::ConstruireValeur(AAdresse); }

void TSerialisateurArticle::DetruireValeur(void* AAdresse) { TSerialisateurParametre::DetruireValeur(AAdresse); }

void TSerialisateurArticle::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  NetXi()->EcrireEnregistrementVers(AConteneur, AFormatter);
}

void TSerialisateurArticle::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  NetXi()->LireEnregistrementDepuis(AConteneur, AFormatter);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomDonneeTable(FTable));
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::Deserialiser(AFormatter, AFormat);
  FNetXi = LireNetXiNomme(AFormatter);
  FTable = FNetXi->GetTable();
}

void TSerialisateurArticle::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::ElementsTrace(AFormatter, AFormat);
  EcrireElementTrace(AFormatter, u"NomNetTable", [&] { AFormatter->EcrireChaine(NomDonneeTable(FTable)); });
}

// ---------------------------------------------------------------------------------------------
// Declarations

namespace {

// The parameter that a declaration names, among the descriptions it is checked against (those of
// the method, or those every proxy of its interface builds while the proxy's own are not built).
struct TParametreTrouve {
  TListeInfoParametresServiceInvocable* Parametres;
  TInfoParametreServiceInvocable* Parametre;
};

TParametreTrouve ChercherParametreADeclarer(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                            const String& ANomParametre) {
  TListeInfoParametresServiceInvocable* Parametres = AProxy->ParametresADeclarer(ANomMethode);
  if (!Parametres) throw Exception(Texte(SMethodeADeclarerInconnue, {ANomMethode, AProxy->GetGuidService().VersChaine()}));
  TInfoParametreServiceInvocable* Parametre = Parametres->ChercherParametre(ANomParametre);
  if (!Parametre || !Parametre->Serialisateur())
    throw Exception(Texte(SParametreADeclarerInconnu, {ANomParametre, ANomMethode}));
  return {Parametres, Parametre};
}

// The new serialiser must handle values of the type the parameter's slot holds.
void VerifierRemplacement(const TInfoParametreServiceInvocable* AParametre, const String& ANomMethode,
                          const TInfoType* ATypeAttendu, const TClasse& AClasse) {
  auto* Ancien = dynamic_cast<TSerialisateurParametre*>(AParametre->Serialisateur());
  if (!Ancien || Ancien->InfoType() != ATypeAttendu || !ATypeAttendu)
    throw Exception(Texte(SParametreADeclarerIncompatible, {AParametre->FNomComplet, ANomMethode, AClasse.NomClasse()}));
}

}  // namespace

void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                    const String& ANomParametre, TXiClientServeur_* ATable) {
  const TParametreTrouve Trouve = ChercherParametreADeclarer(AProxy, ANomMethode, ANomParametre);
  VerifierRemplacement(Trouve.Parametre, ANomMethode, InfoTypeDe(static_cast<Cardinal*>(nullptr)),
                       TSerialisateurNumeroArticle::Classe());
  AProxy->DeclarerSerialisateur(ANomMethode, ANomParametre, FabriqueNumeroArticle(ATable));
}

TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueNumeroArticle(TXiClientServeur_* ATable) {
  return [ATable](TListeInfoParametresServiceInvocable&) {
    return TRef<ISerialisateurParametre>(Construire<TSerialisateurNumeroArticle>(true, ATable));
  };
}

void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                           const String& ANomParametre, std::vector<TXiClientServeur_*> ATables,
                                           const String& ANomParametreGenre) {
  const TParametreTrouve Trouve = ChercherParametreADeclarer(AProxy, ANomMethode, ANomParametre);
  TInfoParametreServiceInvocable* Genre = Trouve.Parametres->ChercherParametre(ANomParametreGenre);
  // The genre is read as the first byte of its value: an enumeration of one byte.
  if (!Genre || !Genre->Serialisateur() || Genre->Serialisateur()->Taille() != 1)
    throw Exception(Texte(SParametreADeclarerIncompatible,
                          {ANomParametreGenre, ANomMethode, TSerialisateurNumeroEtGenreArticle::Classe().NomClasse()}));
  VerifierRemplacement(Trouve.Parametre, ANomMethode, InfoTypeDe(static_cast<Cardinal*>(nullptr)),
                       TSerialisateurNumeroEtGenreArticle::Classe());
  // The genre parameter is the one of the descriptions the serialiser is given to.
  AProxy->DeclarerSerialisateur(
      ANomMethode, ANomParametre,
      [Tables = std::move(ATables), ANomParametreGenre](TListeInfoParametresServiceInvocable& AParametres) {
        return TRef<ISerialisateurParametre>(Construire<TSerialisateurNumeroEtGenreArticle>(
            true, AParametres.ChercherParametre(ANomParametreGenre), Tables));
      });
}

void DeclarerSerialisateurArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                  const String& ANomParametre, TXiClientServeur_* ATable) {
  const TParametreTrouve Trouve = ChercherParametreADeclarer(AProxy, ANomMethode, ANomParametre);
  VerifierRemplacement(Trouve.Parametre, ANomMethode, ATable ? ATable->Descripteur().FInfoType : nullptr,
                       TSerialisateurArticle::Classe());
  AProxy->DeclarerSerialisateur(ANomMethode, ANomParametre, [ATable](TListeInfoParametresServiceInvocable&) {
    return TRef<ISerialisateurParametre>(Construire<TSerialisateurArticle>(true, ATable));
  });
}

}  // namespace qv
