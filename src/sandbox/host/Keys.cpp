/*
 * Loads a certificate, its private key and a secret from one folder, and makes what is missing
 * there. Keys::Open judges the certificate and key as a pair, since either is useless without its
 * match, and the secret on its own, so a remade certificate leaves an existing secret as it was.
 * New text is made in memory through OpenSSL and written out file by file, with any failure to
 * make or write it thrown as an exception.
 */
#include "sandbox/host/Keys.h"

#include "engine/platform/Files.h"
#include "sandbox/core/World.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sandbox {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds CERTIFICATE_LIFE = std::chrono::years(30);
// The certificate counts as valid from a year before it is made, so a clock that runs somewhat
// behind still accepts it.
constexpr std::chrono::seconds BACKDATING = std::chrono::years(1);

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The callback must return 1, OpenSSL's sign of success; any other result throws.
std::string ToPem(const std::function<int(BIO*)>& write)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    if (!memory || write(memory.get()) != 1)
        throw std::runtime_error("the sandbox's certificate cannot be made");
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The pointer leads into the BIO's own memory, so the text is copied into the string before
    // the BIO is freed.
    return {text, static_cast<std::size_t>(length)};
}

void MakeCertificate(Keys& keys)
{
    // An elliptic-curve key takes a millisecond to make, where RSA would hold up the first start.
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), X509_free);
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    X509* certificate = owned.get();
    if (!key || !certificate || !names)
        throw std::runtime_error("the sandbox's key cannot be made");

    X509_set_version(certificate, X509_VERSION_3);
    // A random serial tells a remade certificate from the one before it, which bears the same
    // issuer name.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64());
    X509_gmtime_adj(X509_getm_notBefore(certificate), -BACKDATING.count());
    X509_gmtime_adj(X509_getm_notAfter(certificate), CERTIFICATE_LIFE.count());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Stellon Slots sandbox"), -1, -1, 0);
    // Issuer and subject are the same name and the key signs itself, which makes the certificate
    // self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    X509_add_ext(certificate, names.get(), -1);
    // Signing comes last, because the signature covers the fields set above and a later change
    // would break it.
    X509_sign(certificate, key.get(), EVP_sha256());

    keys.certificate = ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
    keys.privateKey = ToPem(
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

void WritePrivately(const fs::path& path, const std::string& text)
{
    // QSaveFile fills a temporary file and takes the real name only on commit, so a failure leaves
    // the old file whole. The permissions are narrowed before any text goes in.
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(QByteArray::fromStdString(text)) != std::ssize(text) || !file.commit())
        throw std::runtime_error(path.string() + ": cannot be written");
}

// Empty or damaged text parses to null and counts as no match, so the caller needs no separate
// check for it.
bool BelongTogether(const std::string& certificatePem, const std::string& keyPem)
{
    const auto open = [](const std::string& pem) { return Owned<BIO>(BIO_new_mem_buf(pem.c_str(), -1), BIO_free_all); };
    const Owned<X509> certificate(PEM_read_bio_X509(open(certificatePem).get(), nullptr, nullptr, nullptr), X509_free);
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(open(keyPem).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const bool match = certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
    // A failed parse leaves entries in the thread's OpenSSL error queue, where a later call could
    // take them for its own.
    ERR_clear_error();
    return match;
}

} // namespace

Keys Keys::Open(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    fs::permissions(folder, fs::perms::owner_all, error);

    const fs::path certificateFile = folder / "certificate.pem";
    const fs::path keyFile = folder / "key.pem";
    const fs::path secretFile = folder / "secret";
    Keys keys{.certificate = engine::Files::Read(certificateFile).value_or(""),
              .privateKey = engine::Files::Read(keyFile).value_or(""),
              .secret = engine::Files::Read(secretFile).value_or("")};
    if (keys.privateKey.empty() || !BelongTogether(keys.certificate, keys.privateKey)) {
        MakeCertificate(keys);
        // A stop between these two writes leaves halves that do not match, which the next Open
        // notices and replaces.
        WritePrivately(keyFile, keys.privateKey);
        WritePrivately(certificateFile, keys.certificate);
    }
    if (keys.secret.empty()) {
        keys.secret = UnguessableHex(32);
        WritePrivately(secretFile, keys.secret);
    }
    return keys;
}

} // namespace sandbox
