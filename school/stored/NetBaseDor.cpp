/*
 * Keeps the program-wide lists of table and parameter instantiators and runs them whenever a
 * stored school base is loaded. Registration must therefore come before the load. Each table
 * instantiator calls back into DeclarerTableNet, which either attaches a stored table to the right
 * file or gives the in-memory table a placeholder persistence.
 */
#include "school/stored/NetBaseDor.h"

#include <algorithm>

#include "core/objets/Version.h"
#include "tables/PersistanceBidonPourIdentsAuto.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBaseDor, TNetBaseMonoFichier)

namespace {

std::vector<TInstanciateurNet>& Instanciateurs() {
  static std::vector<TInstanciateurNet> LListe;
  return LListe;
}

TInstanciateursParametresDor& InstanciateursParametres() {
  static TInstanciateursParametresDor LInstanciateurs;
  return LInstanciateurs;
}

}  // namespace

void RecenserInstanciateursParametres(const TInstanciateursParametresDor& AInstanciateurs) {
  // A second registration replaces both functions at once, even with null ones.
  InstanciateursParametres() = AInstanciateurs;
}

void RecenserInstanciateurNet(TInstanciateurNet AInstanciateur) {
  std::vector<TInstanciateurNet>& Liste = Instanciateurs();
  // The list keeps the first place of an instantiator, which matters because loads follow this
  // order.
  if (std::find(Liste.begin(), Liste.end(), AInstanciateur) == Liste.end()) Liste.push_back(AInstanciateur);
}

bool TNetBaseDor::EstBaseDastrel() { return Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(this)) != nullptr; }

String TNetBaseDor::ExtensionFichierTable(const String& AExtension) {
  // A product base at version 10 keeps \".ELE\" for its table; at 11, or for a teacher edition,
  // the same table goes to the base file's own extension.
  if (!AExtension.empty() && GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(GetVersion(), CreerVersion({11})) &&
      !EstBaseDastrel())
    return AExtension;
  return GetExtension();
}

TNetXi* TNetBaseDor::DeclarerTableNet(TFabriqueNetXi ALayout, const TClasse& ATable,
                                      const std::vector<Byte>& AVersionMinimum, const String& AExtension,
                                      const String& ANom) {
  TXiClientServeur_* Table = GetBaseXi() ? GetBaseXi()->ChercherTable(ATable) : nullptr;
  if (ALayout && !VersionInferieure(GetVersion(), CreerVersion(AVersionMinimum))) {
    // Table may be null here: the stored table is still created when the base lacks the table.
    std::unique_ptr<TNetXi> Net = ALayout(*this, ANom, Table);
    Net->SetVersionApparition(AVersionMinimum);
    return static_cast<TNetXi*>(AjouterNetDonnee(ExtensionFichierTable(AExtension), std::move(Net)));
  }
  if (Table) Table->SetPersistance(TRef<IPersistanceXi>(qv::Creer<TPersistanceBidonPourIdentsAuto>(Table).get()));
  return nullptr;
}

void TNetBaseDor::InstancierParametres() {
  TNetBaseMonoFichier::InstancierParametres();
  // Cleared first so that a reload without a registered function does not keep pointers to the
  // previous load's objects.
  FDonneeParametres = nullptr;
  FParametresDastrel = nullptr;
  if (InstanciateursParametres().Donnee) FDonneeParametres = InstanciateursParametres().Donnee(this);
  if (EstBaseDastrel()) CreerParametresDastrel();
}

void TNetBaseDor::CreerParametresDastrel() {
  // The block is added to the datum, so without a datum or a registered function the pointer stays
  // null.
  if (FDonneeParametres && InstanciateursParametres().Dastrel)
    FParametresDastrel = InstanciateursParametres().Dastrel(this, FDonneeParametres);
}

void TNetBaseDor::InstancierNetDonnees() {
  TNetBaseMonoFichier::InstancierNetDonnees();
  FTablesInstanciees.clear();
  // Null results are kept too, so that each position in the list matches its instantiator's.
  for (TInstanciateurNet Instancier : Instanciateurs()) FTablesInstanciees.push_back(Instancier(this));
}

}  // namespace qv
