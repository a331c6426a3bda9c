// The modification command of one article of a stored table, named "MA" in base files.
//
// In a base file (one "CMD" section, store/NetDatabaseFormatter.h), after the section marker
// and size:
//
//   field          form     content
//   class tag      String   "MA" (the alias meta-information {51FE3DCF-...})
//   datum name     String   the stored table's datum name
//   genre          Int32    0 creation, 1 modification, 2 deletion
//   snapshot       Block    Int32 length L, then L bytes: the article's complete form
//                           (store/ArticleNetXiSerialise.h), written by a separate binary
//                           formatter with the same encoding
//
// A command keeps the snapshot bytes undecoded until its ident or record is first asked for;
// decoding happens at most once. A command made for a local change encodes the article once,
// at the change, straight from the table's record; the file's append and every notification
// write those bytes. A command read back is written again through its decoded snapshot.
#pragma once

#include <memory>
#include <optional>

#include "core/serial/BinaryFormatter.h"
#include "store/ArticleNetXiSerialise.h"
#include "store/CommandeModification.h"

namespace qv {

class TNetXi;

QV_RESOURCESTRING(SCommandeSansTable, u"Commande MA sans table stockée")
QV_RESOURCESTRING(SCommandeMAFormatterNonBinaire, u"Une commande MA ne s'écrit qu'avec un formatter binaire")

class TCommandeModificationArticle : public TCommandeModification {
  QV_CLASSE(TCommandeModificationArticle)
 public:
  // The virtual constructor: an empty command, filled by reading.
  explicit TCommandeModificationArticle(bool ALiberationAutomatique);
  // A local change: the snapshot of the article is taken at once (genre kept on 7 bits).
  TCommandeModificationArticle(bool ALiberationAutomatique, TNetXi* ANetXi, Integer AGenre, Cardinal ANumero);
  ~TCommandeModificationArticle() override;
  // The command of a local change as the constructor above makes it, its article encoded first
  // and its bytes held in the command's own block, after the object: one allocation for both.
  // Built and after-constructed as Construire builds; the caller owns it.
  static TCommandeModificationArticle* ConstruireChangement(TNetXi* ANetXi, Integer AGenre, Cardinal ANumero);
  // A command its owner frees (TLibererCommande, TLibererOrdre): one that ConstruireChangement
  // made and that is still as it made it (its bytes in its block, never decoded, read, processed,
  // traced or written in another form, held by nobody) is kept whole by the thread, up to a
  // bound, and serves a next change made there whose bytes fit in its block: ConstruireChangement
  // then sets what its constructor sets, without building a command anew. False for any other
  // command, which the caller frees.
  static bool GarderPourUnChangement(TCommandeModification* ACommande) noexcept;

  Byte Genre() const { return FGenre; }
  // The snapshot's record container and ident, decoded on first use.
  TConteneurParametre* GetConteneur();
  Cardinal GetIdent();
  // The kept bytes read into AConteneur (a container of the command's stored table ANetXi, such
  // as the table's own) and their ident, without building the snapshot: the command stays
  // undecoded and keeps its bytes. False, reading nothing, when the snapshot exists or no bytes
  // are kept.
  bool LireOctetsDans(TNetXi* ANetXi, TConteneurParametre* AConteneur, Cardinal& AIdent);
  // Whether the snapshot exists (built locally, or decoded from the bytes read).
  bool SnapshotDecode() const { return FSnapshot != nullptr; }
  // The article's bytes this command encoded at its creation, which its body writes after the
  // genre for a formatter of encoding AEncodage; none (a nil start) when it writes others
  // (decoded, read back, another encoding).
  struct TOctetsPropres {
    const Byte* Debut = nullptr;
    size_t Taille = 0;
    explicit operator bool() const noexcept { return Debut != nullptr; }
  };
  TOctetsPropres OctetsPropres(const TEncoding* AEncodage) {
    if (!FOctetsPropres || FSnapshot || FEncodageOctets != AEncodage) return {};
    if (FOctetsBloc) return {FOctetsBloc, FTailleBloc};
    static constexpr Byte CAucun = 0;
    return {FOctets->Octets().empty() ? &CAucun : FOctets->Memory(), FOctets->Octets().size()};
  }
  // Every reading sets the genre, the datum, the kept bytes and the snapshot again; the kept
  // bytes' stream and their reader are kept for the next one.
  bool Relisible() const override { return true; }
  // A command of this very class: the genre and the snapshot's block ending the section, its
  // bytes kept as LireCorps keeps them.
  bool RelireEnMemoire(TMemoryStream& AFlux, Int64 AFin, const TEncoding* AEncodage,
                       const TCustomFormatSerialisation* AFormat) override;
  TNetXi* GetNetXi() const;

  void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // Older base files: the genre, then the snapshot's complete form without a length, decoded at
  // once.
  void LireFichierCommandesPlusFormat(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                      const TCustomFormatSerialisation* AFormat) override;
  // On the network: the order's request and the datum name, then the same body as in a file.
  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // The paths that give a command's parameter array or its trace a state of their own: a
  // command taken through one of them is never kept for another change (GarderPourUnChangement).
  using TCommandeModification::Traiter;
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  Boolean GetAvecTrace() override;
  void SetAvecTrace(Boolean AAvecTrace) override;
  String TracerParametres(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override;

  // Written in base files under the alias "MA".
  TRef<IMetaInfo> GetMetaInfoAlias() const override { return GetMetaInfoMA(); }
  static TRef<IMetaInfo> GetMetaInfoMA();
  // Registers the class, which links it with its alias.
  static void Declarer();

 private:
  // As an order processed in place: never kept afterwards.
  void Traiter(TRef<IResultat>& AResultat) override;

  // A kept command whose block holds ATaille bytes, taken from the thread's and given the datum
  // ANetXi (nil when none); Reprendre then sets it as the constructor of a change sets a new
  // one, its ATaille bytes already copied into its block.
  static TCommandeModificationArticle* CommandeGardee(TNetXi* ANetXi, size_t ATaille) noexcept;
  void Reprendre(Integer AGenre, size_t ATaille);
  Byte* OctetsDuBloc() noexcept { return reinterpret_cast<Byte*>(this) + sizeof(TCommandeModificationArticle); }

  // Decodes the snapshot from the kept bytes, once.
  void Decoder();
  // Builds the snapshot, read from AFormatter when given (empty otherwise).
  void DecoderDepuis(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat);
  void LireGenre(IFormatter* AFormatter);
  void EcrireCorps(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat);
  void LireCorps(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat);
  void LireCorpsAncien(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat);
  // ConstruireChangement's: ATaille bytes of the article at AOctets, which the block holds after
  // this object; nil when there is no such article (the snapshot of nothing, as above).
  TCommandeModificationArticle(TNetXi* ANetXi, Integer AGenre, Cardinal ANumero, const Byte* AOctets, size_t ATaille);
  // The block's bytes copied into the kept stream, for the readers that read a stream: from
  // then on they are the stream's (the block's room stays unused).
  void OctetsBlocVersFlux();

  Byte FGenre = 0;
  // The kept bytes' stream, nil when none is kept.
  TMemoryStream* Octets() noexcept { return FOctets ? &*FOctets : nullptr; }

  // The snapshot's complete form, kept undecoded: encoded by this command at its creation
  // (FOctetsPropres) by the constructor, or read back. Dropped once decoded. Held in the
  // command (no allocation of its own); a change's command made by ConstruireChangement holds
  // its bytes in FOctetsBloc instead.
  std::optional<TMemoryStream> FOctets;
  const TEncoding* FEncodageOctets = nullptr;
  bool FOctetsPropres = false;
  // The article's bytes encoded at a change, in the command's own block (ConstruireChangement);
  // nil otherwise, or once they are copied into FOctets or replaced by a reading.
  const Byte* FOctetsBloc = nullptr;
  size_t FTailleBloc = 0;
  const TCustomFormatSerialisation* FFormatLu = nullptr;
  std::unique_ptr<TArticleNetXiSerialise> FSnapshot;
  // The reader of FOctets, made at the first LireOctetsDans (dropped with FOctets; declared
  // after it, so destroyed before it).
  std::unique_ptr<TBinaryFormatter> FLecteurOctets;
  // A command made by ConstruireChangement with its bytes in its block: how many bytes the block
  // holds after the object, and whether nothing has given the command a state of its own since.
  size_t FPlaceBloc = 0;
  bool FGardable = false;
};

}  // namespace qv
