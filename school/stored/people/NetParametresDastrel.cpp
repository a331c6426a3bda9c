/*
 * Moves a teacher-edition base's deleted articles between three forms: the parameters' copy
 * tables, byte blocks held by TNetArticlesSupprimes, and the stream. Reading stops at the byte
 * blocks; TransfererArticlesSupprimes later converts them to copy tables. Writing goes the other
 * way and discards the byte blocks first, so the transfer has to come between a read and the next
 * write, or the articles read are lost. The same block also carries the origin base's identifier
 * counters and the generation fields.
 */
#include "school/stored/people/NetParametresDastrel.h"

#include "core/base/Exception.h"
#include "core/serial/BinaryFormatter.h"
#include "core/serial/FSComplet.h"
#include "core/serial/Serialisation.h"
#include "school/stored/core/TraductionNomsNetDonnees.h"
#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "store/ExceptionsNet.h"
#include "store/NetXi.h"
#include "tables/XiObj.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetArticlesSupprimes, TObjetSerialisable)

namespace {
// The least bytes of one table of the set (its name's length, its article count) and of one
// stored article (marker, ident, record size).
constexpr Int64 cTailleMinimaleTable = 8;
constexpr Int64 cTailleMinimaleArticle = 9;
constexpr std::tuple cGenerationDastrel{QV_ACCES_PARAMETRE(TParametresDastrel, IndicateurDastrel),
                                        QV_ACCES_PARAMETRE(TParametresDastrel, DateGenerationDastrel)};
}  // namespace

namespace {
// Writes the article to a stream in memory and copies it out. Article must open the bytes with the
// same encoding and complete form, so the two functions have to change together.
TBytes OctetsArticle(TArticleNetXiSerialise& AArticle) {
  auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  AArticle.Serialiser(Formatter.get(), &TFSComplet::Instance());
  TStream* Flux = Formatter->GetFlux();
  TBytes Octets(static_cast<size_t>(Flux->GetSize()));
  // Writing leaves the position at the end; without this the read would find nothing.
  Flux->SetPosition(0);
  if (!Octets.empty()) Flux->Read(Octets.data(), static_cast<Int64>(Octets.size()));
  return Octets;
}
}  // namespace

void TNetArticlesSupprimes::Ajouter(const String& ANomTable, TArticleNetXiSerialise& AArticle) {
  FListes[ANomTable].push_back(OctetsArticle(AArticle));
}

std::unique_ptr<TArticleNetXiSerialise> TNetArticlesSupprimes::Article(TNetXi* ANetXi, const TBytes& AOctets) {
  auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  if (!AOctets.empty()) Formatter->GetFlux()->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Formatter->GetFlux()->SetPosition(0);
  auto Article = CreerPossede<TArticleNetXiSerialise>(false, ANetXi, Cardinal{0});
  Article->Deserialiser(Formatter.get(), &TFSComplet::Instance());
  return Article;
}

void TNetArticlesSupprimes::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  fil::Ecrire(AFormatter, static_cast<Integer>(FListes.size()));
  for (const auto& [Nom, Articles] : FListes) {
    fil::Ecrire(AFormatter, Nom);
    fil::Ecrire(AFormatter, static_cast<Integer>(Articles.size()));
    // No length goes before an article: the reader finds its end by deserialising it, which needs
    // the stored table's layout.
    for (const TBytes& Article : Articles) fil::EcrireOctets(AFormatter, Article);
  }
}

void TNetArticlesSupprimes::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  Vider();
  // Kept only once all are read.
  TNetArticlesSupprimesParNom Lus;
  const Integer NombreTables = fil::Lire<Integer>(AFormatter);
  // With at least 8 bytes a table, 80 bytes left can hold no more than 10 tables, so a larger
  // count is refused before the loop starts.
  VerifierNombreLisible(AFormatter, NombreTables, cTailleMinimaleTable);
  for (Integer T = 0; T < NombreTables; ++T) {
    // Kept under the table's current name: the transfer, after the reading, looks it up so.
    String Nom = fil::Lire<String>(AFormatter);
    if (FNetBase && FNetBase->GetProduitOrigine() == PQV_VELTRAC)
      Nom = TraduireNomNetDonneeVlt(Nom, FNetBase->GetVersionOrigine());
    TNetXi* NetXi = FNetBase ? FNetBase->TrouverNetXi(Nom) : nullptr;
    if (!NetXi) throw EExceptionLectureFichier(Texte(STableArticlesSupprimesInconnue, {Nom}));
    const Integer NombreArticles = fil::Lire<Integer>(AFormatter);
    VerifierNombreLisible(AFormatter, NombreArticles, cTailleMinimaleArticle);
    // Creates the list even for a count of zero, and appends if two stored names lead to the same
    // current one.
    TListeArticlesASupprimer& Liste = Lus[Nom];
    for (Integer A = 0; A < NombreArticles; ++A) {
      auto Article = CreerPossede<TArticleNetXiSerialise>(false, NetXi, Cardinal{0});
      Article->Deserialiser(AFormatter, AFormat);
      // Put back into the complete form whatever AFormat was, since Article reads nothing else;
      // the object itself goes at the end of the turn.
      Liste.push_back(OctetsArticle(*Article));
    }
  }
  FListes = std::move(Lus);
}

TNetParametresDastrel::TNetParametresDastrel(TNetBase* ANetBase, TParametresBase* AParametres, const String& ANom)
    : TNetParametresBaseDorvan(ANetBase, AParametres, ANom),
      FArticlesSupprimes(CreerPossede<TNetArticlesSupprimes>(false, ANetBase)) {}

void TNetParametresDastrel::Lire(IFormatter* AFormatter) {
  // The name appeared with 12.0.0.0.
  if (!VersionAvant({12})) TNetParametresBaseDorvan::Lire(AFormatter);
  auto& Parametres = Objet<TParametresDastrel>();
  if (VersionAvant({11})) {
    TypeBlocParametresAncien Compteurs;
    Integer Compte = 0;
    LireBlocParametresAncien(AFormatter, Compteurs, Compte);
    // The second call overwrites the first one's result, which is how the first record is skipped.
    LireBlocParametresAncien(AFormatter, Compteurs, Compte);
    TCompteurIdentBaseDOrigine* Origine = Parametres.GetCompteurIdentBaseDOrigine();
    Origine->Vider();
    // Offsets are in bytes and the block is indexed by Cardinals of four: TXiJeuCoefficient at 136
    // is entry 34.
    for (const TCompteurAvant11& C : cCompteursAvant11) Origine->SetCompteur(C.Table, Compteurs[C.Decalage / 4]);
    return;
  }
  VerifierCanari(AFormatter);
  Parametres.GetCompteurIdentBaseDOrigine()->Deserialiser(AFormatter);
  FArticlesSupprimes->Deserialiser(AFormatter, &TFSComplet::Instance());
  LireChamps(AFormatter, Parametres, cGenerationDastrel);
  VerifierCanari(AFormatter);
}

void TNetParametresDastrel::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  auto& Parametres = Objet<TParametresDastrel>();
  EcrireCanari(AFormatter);
  Parametres.GetCompteurIdentBaseDOrigine()->Serialiser(AFormatter);
  // The set is rebuilt from the copy tables each time: a table without any record left does
  // not appear. A copy table of a name the base does not store has no stored layout to write
  // its articles in, and is left out.
  FArticlesSupprimes->Vider();
  for (const auto& [Nom, Copie] : Parametres.GetArticlesSupprimes()->Tables()) {
    TNetXi* NetXi = FNetBase ? FNetBase->TrouverNetXi(Nom) : nullptr;
    if (!NetXi || !Copie) continue;
    for (Cardinal Numero : Copie->ListeNumeros())
      if (const TArticleXi_* Article = Copie->GetArticle(Numero, gaNil)) {
        // The stored article is built on the copy table's own record and lives for this turn only;
        // Ajouter keeps just its bytes.
        const auto Stocke =
            CreerPossede<TArticleNetXiSerialise>(false, NetXi, static_cast<const void*>(Copie->ContenuArticle(Article)));
        FArticlesSupprimes->Ajouter(Nom, *Stocke);
      }
  }
  FArticlesSupprimes->Serialiser(AFormatter, &TFSComplet::Instance());
  EcrireChamps(AFormatter, Parametres, cGenerationDastrel);
  EcrireCanari(AFormatter);
}

void TNetParametresDastrel::TransfererArticlesSupprimes(TRef<IErreur>& AErreur) {
  TArticlesSupprimes* Supprimes = Objet<TParametresDastrel>().GetArticlesSupprimes();
  // Emptied first, so a repeated transfer replaces the copy tables.
  Supprimes->Vider();
  for (const auto& [Nom, Articles] : FArticlesSupprimes->Listes()) {
    TNetXi* NetXi = FNetBase ? FNetBase->TrouverNetXi(Nom) : nullptr;
    TXiClientServeur_* Table = NetXi ? NetXi->GetTable() : nullptr;
    if (!Table) continue;
    std::unique_ptr<TXiClientServeur_> Copie = Table->CreerTableCopie();
    if (!Copie) continue;
    for (const TBytes& Octets : Articles) {
      const std::unique_ptr<TArticleNetXiSerialise> Article = TNetArticlesSupprimes::Article(NetXi, Octets);
      // Borrowed from the copy table and given back on both paths, after an exception as well as
      // at the normal end.
      void* Enregistrement = Copie->AllouerBufferTemporaire();
      try {
        TRef<IErreur> Erreur;
        NetXi->ChargerEnregistrementXi(Article->GetConteneur(), Enregistrement, Erreur, 0);
        // Creation is tried only on a converted record, and a result of 0 means refusal; the hook
        // that refused, if there is one, is named in the error.
        if (!Erreur && Copie->CreerEnMemoire(Enregistrement) == 0) {
          const String Refus = Copie->HookRefusant() ? Copie->HookRefusant()->ClasseObjet().NomClasse() : String();
          Erreur = NouvelleErreur(Texte(SLireArticleErreurCreation, {Nom, Refus}));
        }
        if (Erreur) RegrouperErreur(Erreur, AErreur, Texte(SLireArticleErreurConvertion, {Nom}));
      } catch (...) {
        Copie->LibererBufferTemporaire(Enregistrement);
        throw;
      }
      Copie->LibererBufferTemporaire(Enregistrement);
    }
    // Installed even if every article was refused, in which case the table is empty.
    Supprimes->Remplacer(Nom, std::move(Copie));
  }
}

}  // namespace qv
