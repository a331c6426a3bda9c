// The provider of a stored base's external files to the clients that download them in pieces
// (TOrdreTelechargementFichierExterne): a file is loaded whole once (its content proved against
// its record; a file above the provider's cap is only opened, proved piece by piece, and each
// piece read from it), shared by the connections downloading it, and dropped when the last one has its
// last piece, when a connection ends, when a piece fails, or when its record changes or goes (the
// record is compared at each piece: a file loaded for another content is loaded again).
#pragma once

#include <map>
#include <memory>
#include <set>

#include "admin/I_FournisseurFichiersExternes.h"

namespace qv {

class TBaseXi;
class TXiFichierExterne;

// One cached external file.
class TInfosStream {
 public:
  // Loads the file of that ident, or opens it when its record's size is above ATailleMaxEnMemoire;
  // the code (0, or 1, 2, 5, 6).
  Byte Init(TXiFichierExterne& ATableFichierExterne, Cardinal AIdentFichierExterne, Cardinal AIdentConnexion,
            Int64 ATailleMaxEnMemoire);
  // Copies the piece into AFlux; ATermine when it reaches the end. The code (0, or 5).
  Byte GetStream(Int64 APosition, Int64 ATailleATelecharger, TStream* AFlux, bool& ATermine);
  void AjouterConnexionSiNecessaire(Cardinal AIdentConnexion) { FEnsIdentsConnexion.insert(AIdentConnexion); }
  // The number of connections left.
  size_t SupprimerConnexion(Cardinal AIdentConnexion);
  // The record still describes the content loaded.
  bool EstAJour(TXiFichierExterne& ATableFichierExterne, Cardinal AIdentFichierExterne) const;

 private:
  TMemoryStream FStream;
  // Instead of FStream for a file above the cap.
  std::unique_ptr<TFileStream> FFichier;
  std::set<Cardinal> FEnsIdentsConnexion;
  String FChecksum;
  Int64 FTaille = 0;
};

class TFournisseurFichiersExternes : public TObjetInterfacable, public virtual IFournisseurFichiersExternes {
  QV_INTERFACES(TObjetInterfacable, IFournisseurFichiersExternes)
 public:
  // Neither is owned; the table is the base's own when none is given.
  explicit TFournisseurFichiersExternes(TBaseXi* ABaseXi, TXiFichierExterne* ATable = nullptr)
      : TObjetInterfacable(true), FBaseXi(ABaseXi), FTable(ATable) {}

  void FournirFichier(Cardinal AIdentConnexion, Cardinal AIdentFichierExterne, Byte& ACode, TStream* AFlux,
                      Int64 ATailleATelecharger, Int64 APosition) override;
  bool FinConnexion(Cardinal AIdentConnexion) override;
  size_t NombreFichiersEnCache() const { return FCache.size(); }
  // The size above which a file is read piece by piece from the disk rather than held.
  static constexpr Int64 CTailleMaxFichierEnMemoire = Int64{16} << 20;
  void SetTailleMaxEnMemoire(Int64 ATaille) { FTailleMaxEnMemoire = ATaille; }
  TBaseXi* Base() const { return FBaseXi; }

 private:
  TBaseXi* FBaseXi;
  TXiFichierExterne* FTable;
  std::map<Cardinal, std::unique_ptr<TInfosStream>> FCache;
  Int64 FTailleMaxEnMemoire = CTailleMaxFichierEnMemoire;
};

// The download order reaches the provider of the served base (slot 0), one for each school base
// it serves in turn; the check of the base stream order is the logged-in administrator's.
void InstallerOrdresFluxBase();
void RetirerOrdresFluxBase();
// The end of a connection for the served base's provider (when it has one).
void FinConnexionFichiersExternes(Cardinal AIdentConnexion);

}  // namespace qv
