/*
 * Builds the stored side of a school base: a pass over the slots of ListeDonneesDor calls each
 * slot's own instantiator or, from version 20, makes a generated table. The instantiators sit in
 * one list shared by the whole program, so a registration counts from the next
 * InstancierNetDonnees. The base's product and version decide which file holds a table and whether
 * the files are reordered. A refusal kept in FRefusLecture stops the reading in PreparerLecture.
 */
#include "school/stored/core/NetBaseDor.h"

#include <algorithm>

#include "core/base/Collation.h"
#include "core/objets/Version.h"
#include "store/ExceptionsNet.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "tables/PersistanceBidonPourIdentsAuto.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBaseDor, TNetBaseMonoFichier)

// The instantiators that the real slots' layouts define in their own sources.
#define QV_DONNEE_DOR_REEL(K, N) extern const TInstanciateurNet GInstanciateurNetDor_##K;
#include "school/stored/core/ListeDonneesDor.inc"

namespace {

// The list's own instantiator of each slot (nil: the generated one).
std::vector<TInstanciateurNet> InstanciateursDeLaListe() {
  // Expanded from the same list as ListeDonneesDor, so that a position names the same slot in
  // both; RecenserInstanciateurNet and InstancierNetDonnees rely on it.
  return {
#define QV_DONNEE_DOR(K, N) nullptr,
#define QV_DONNEE_DOR_REEL(K, N) GInstanciateurNetDor_##K,
#include "school/stored/core/ListeDonneesDor.inc"
  };
}

// The instantiator bound to each slot of the list (nil: the generated one).
std::vector<TInstanciateurNet>& Instanciateurs() {
  // Filled at the first call, then changed in place through the returned reference.
  static std::vector<TInstanciateurNet> LListe = InstanciateursDeLaListe();
  return LListe;
}

TInstanciateursParametresDor& InstanciateursParametres() {
  static TInstanciateursParametresDor LInstanciateurs;
  return LInstanciateurs;
}

}  // namespace

void RecenserInstanciateursParametres(const TInstanciateursParametresDor& AInstanciateurs) {
  // Replaces both instantiators together; a member left nil means that its block is not made.
  InstanciateursParametres() = AInstanciateurs;
}

const std::vector<TypeDonneeDor>& ListeDonneesDor() {
  static const std::vector<TypeDonneeDor> LListe = {
#define QV_DONNEE_DOR(K, N) {K, N},
#include "school/stored/core/ListeDonneesDor.inc"
  };
  return LListe;
}

String NomDonneeDor(const TXiClientServeur_& ATable) {
  const String Classe = ATable.ClasseObjet().NomClasse();
  // This class's stored name does not follow from its own name, so it is answered before the
  // general rule.
  if (Classe == u"TXiInfosDemandeRemplacement") return u"DEMANDEREMPLACEMENT";
  if (!Classe.starts_with(u"TXi")) return {};
  // Dropping the three characters of "TXi" makes TXiDiscipline "DISCIPLINE", which is answered
  // only when the list holds that name; otherwise the result is empty.
  const String Nom = MajusculesFr(StringView(Classe).substr(3));
  const std::vector<TypeDonneeDor>& Liste = ListeDonneesDor();
  const bool Connu = std::any_of(Liste.begin(), Liste.end(), [&](const TypeDonneeDor& D) { return Nom == D.Nom; });
  return Connu ? Nom : String();
}

const std::vector<String>& OrdreFichiersAnciens() {
  static const std::vector<String> LListe = {
#define QV_FICHIER_ANCIEN(E) E,
#include "school/stored/core/OrdreFichiersAnciens.inc"
#undef QV_FICHIER_ANCIEN
  };
  return LListe;
}

void RecenserInstanciateurNet(const String& ACle, TInstanciateurNet AInstanciateur) {
  const std::vector<TypeDonneeDor>& Liste = ListeDonneesDor();
  const auto It = std::find_if(Liste.begin(), Liste.end(), [&](const TypeDonneeDor& D) { return ACle == D.Cle; });
  if (It == Liste.end()) throw EListError(u"Instanciateur inconnu : " + ACle);
  // The key's position in the list is the index of its instantiator. A nil AInstanciateur hands
  // the slot back to the generated table.
  Instanciateurs()[static_cast<size_t>(It - Liste.begin())] = AInstanciateur;
}

void RetablirInstanciateursNetDor() { Instanciateurs() = InstanciateursDeLaListe(); }

void TNetBaseDor::SetBaseXi(TBaseXi* ABaseXi) {
  // Tested before the inherited call, so that a refused base does not replace the present one; nil
  // is let through.
  if (ABaseXi && !dynamic_cast<TBaseXiDor*>(ABaseXi)) throw EInvalidCast(u"TBaseXiDor");
  TNetBaseMonoFichier::SetBaseXi(ABaseXi);
}

bool TNetBaseDor::EstBaseDastrel() { return Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(this)) != nullptr; }

String TNetBaseDor::ChoisirFichierTable(const String& AExtension) {
  // Asked for each table declared: the base's version below 11 by its numbers alone, as
  // VersionInferieure compares, without building the version 11.
  static const std::vector<Byte> cVersion11{11};
  // A version 10.5 base of that product, not a Dastrel one, keeps the table in the file of
  // AExtension; from 11 on the base's own extension is used.
  if (!AExtension.empty() && GetProduitOrigine() == PQV_VELTRAC &&
      ComparerNumerosVersion(VersionBase().Numeros, cVersion11) < 0 && !EstBaseDastrel())
    return AExtension;
  return GetExtension();
}

TNetXi* TNetBaseDor::DeclarerTableNet(TFabriqueNetXi ALayout, const TClasse* ATable,
                                      const std::vector<Byte>& AVersionMinimum, const String& AExtension,
                                      const String& ANom) {
  TXiClientServeur_* Table = GetBaseXi() && ATable ? GetBaseXi()->ChercherTable(*ATable) : nullptr;
  // The base's version against the minimum by their numbers alone, as VersionInferieure compares.
  if (ALayout && ComparerNumerosVersion(VersionBase().Numeros, AVersionMinimum) >= 0) {
    // Table may be nil here: the layout is created even when the base has no table of that class.
    std::unique_ptr<TNetXi> Net = ALayout(*this, ANom, Table);
    Net->SetVersionApparition(AVersionMinimum);
    return AjouterNetXi(ChoisirFichierTable(AExtension), std::move(Net));
  }
  // With no layout, or a base older than the minimum, the current table receives this persistence
  // instead and the caller gets nil.
  if (Table) Table->SetPersistance(TRef<IPersistanceXi>(qv::Creer<TPersistanceBidonPourIdentsAuto>(Table).get()));
  return nullptr;
}

void TNetBaseDor::InstancierParametres() {
  TNetBaseMonoFichier::InstancierParametres();
  // Both pointers are reset first, so that a second run does not keep blocks of the previous one.
  // The data block must exist before the Dastrel step, because InstancierBlocDastrel passes it on
  // and answers nil without it.
  FDonneeParametres = nullptr;
  FParametresDastrel = nullptr;
  if (InstanciateursParametres().Donnee) FDonneeParametres = InstanciateursParametres().Donnee(this);
  if (const TRef<INetBaseDastrel> Dastrel = Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(this)))
    Dastrel->CreerParametresDastrel();
}

TNetParametresBase* TNetBaseDor::InstancierBlocDastrel() {
  if (!FDonneeParametres || !InstanciateursParametres().Dastrel) return nullptr;
  return InstanciateursParametres().Dastrel(this, FDonneeParametres);
}

void TNetBaseDor::CreerParametresDastrel() { FParametresDastrel = InstancierBlocDastrel(); }

TNetXi* TNetBaseDor::InstancierTableGeneree(const String& ANom) {
  static const TypeVersion cVersion20 = CreerVersion({20});
  // Below version 20 a slot without an instantiator of its own has no stored table.
  if (ANom.empty() || VersionInferieure(VersionBase(), cVersion20)) return nullptr;
  std::unique_ptr<TNetXi> Net(
      Construire<TNetXiDorType<TypeIdentAttente>>(false, static_cast<IInfosNetBase*>(this), ANom, nullptr, GetBaseXi()));
  return AjouterNetXi(GetExtension(), std::move(Net));
}

void TNetBaseDor::OrdonnerFichiersAnciens() {
  // The base's first file is the fixed starting point and is not moved, hence the loop from 1.
  // With an order A, B, C and no B in the base, C goes behind A.
  TNetFichier* Precedent = GetFichier(0);
  for (size_t I = 1; I < OrdreFichiersAnciens().size(); ++I) {
    TNetFichier* Fichier = FichierParExtension(OrdreFichiersAnciens()[I]);
    if (!Fichier || Fichier == GetFichier(0)) continue;
    // Behind the nearest file before it in the order that the base has.
    if (Precedent) DeplacerFichierApres(Fichier, Precedent);
    Precedent = Fichier;
  }
}

void TNetBaseDor::InstancierNetDonnees() {
  // Cleared at the start, so that a refusal from an earlier pass does not block this one.
  FRefusLecture.clear();
  TNetBaseMonoFichier::InstancierNetDonnees();
  FTablesInstanciees.clear();
  const std::vector<TypeDonneeDor>& Liste = ListeDonneesDor();
  for (size_t I = 0; I < Liste.size(); ++I) {
    TInstanciateurNet Instancier = Instanciateurs()[I];
    // A nil result is pushed too, which keeps the positions equal to those of the list.
    FTablesInstanciees.push_back(Instancier ? Instancier(this) : InstancierTableGeneree(Liste[I].Nom));
  }
  // Only the first two numbers count: 10.0.3 is reordered, 10.1 is not.
  if (GetProduitOrigine() == PQV_VELTRAC && VersionsEgales(TronquerVersion(GetVersion(), 2), CreerVersion({10, 0})))
    OrdonnerFichiersAnciens();
  auto& Evenements = GetGestionnaireEvenements().Event<TEvenementNetBase>();
  const TEvenementNetBase Abonne(this, &TNetBaseDor::SurEvenementNetBase);
  // Removed before being added, because this method can run again on the same object and the
  // handler must be subscribed once.
  Evenements.Remove(Abonne);
  Evenements.Add(Abonne);
}

bool TNetBaseDor::PreparerLecture() {
  // Raised before the inherited preparation, which therefore does not start on a refused base.
  if (!FRefusLecture.empty()) throw EExceptionAbandonLecture(ErreurInconnue, NouvelleErreur(FRefusLecture));
  return TNetBaseMonoFichier::PreparerLecture();
}

void TNetBaseDor::ApresEchecOuverture() {
  // Only a refusal empties the version here, and it does so before the inherited handling runs.
  if (!FRefusLecture.empty()) SetVersion(TypeVersion{}, true);
  TNetBaseMonoFichier::ApresEchecOuverture();
}

TNetBaseDor::~TNetBaseDor() {
  // The subscription holds a pointer to this object, so it must be withdrawn before the object
  // goes.
  GetGestionnaireEvenements().Event<TEvenementNetBase>().Remove(TEvenementNetBase(this, &TNetBaseDor::SurEvenementNetBase));
}

// The external files, kept beside the base file, follow it when it is renamed or moved: their
// built-in step, which gives their table the base file's name, runs again (creating nothing).
void TNetBaseDor::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
  if (AEvenement != evt_NomBaseChange || AEtat(EB_SansServices) || !GetBaseXi()) return;
  GetBaseXi()->InitialiserArticlesInitiaux(&TXiFichierExterne::Classe(), true);
}

}  // namespace qv
