/* Sets IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP in a linked PE image, for which the
 * linker has no switch. Windows then copies the image to the page file when it
 * loads it, so a program run from a disc keeps running after the disc is taken
 * out; otherwise a code page read late faults once the disc is gone.
 *
 * A non-zero checksum is computed afresh; zero tells the loader not to check
 * and stays zero. Anything that is not a PE image is left untouched and gives
 * exit status 1, so the build stops.
 *
 * Usage: MarkRunFromSwap <image> */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
    RUN_FROM_SWAP = 0x0400,
    NEW_HEADER_POINTER = 0x3c,       /* e_lfanew in the DOS header */
    SIGNATURE_SIZE = 4,              /* "PE\0\0" */
    FILE_HEADER_SIZE = 20,
    CHARACTERISTICS = 18,            /* in the file header */
    OPTIONAL_HEADER_SIZE_FIELD = 16, /* in the file header */
    CHECKSUM = 64,                   /* in the optional header, PE32 and PE32+ alike */
    PE32_MAGIC = 0x10b,
    PE32_PLUS_MAGIC = 0x20b
};

static unsigned read16(const unsigned char* at) { return at[0] | (unsigned)at[1] << 8; }

static uint32_t read32(const unsigned char* at) { return read16(at) | (uint32_t)read16(at + 2) << 16; }

static void write16(unsigned char* at, unsigned value) {
    at[0] = (unsigned char)value;
    at[1] = (unsigned char)(value >> 8);
}

static void write32(unsigned char* at, uint32_t value) {
    write16(at, value & 0xffff);
    write16(at + 2, value >> 16);
}

/* The loader's image checksum: 16-bit little-endian words added with the carry
 * folded back in, a last odd byte as a word of its own, then the file length.
 * The checksum field must read as zero while it is summed. */
static uint32_t imageChecksum(const unsigned char* image, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i < size; i += 2) {
        sum += i + 1 < size ? read16(image + i) : image[i];
        sum = (sum & 0xffff) + (sum >> 16);
    }
    return sum + (uint32_t)size;
}

static int fail(const char* path, const char* reason) {
    fprintf(stderr, "MarkRunFromSwap: %s: %s\n", path, reason);
    return 1;
}

static unsigned char* readWhole(const char* path, size_t* size) {
    FILE* file = fopen(path, "rb");
    if (!file) return NULL;
    unsigned char* image = NULL;
    long length = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
    if (length >= 0 && fseek(file, 0, SEEK_SET) == 0 && (image = malloc((size_t)length + 1)) != NULL &&
        fread(image, 1, (size_t)length, file) != (size_t)length) {
        free(image);
        image = NULL;
    }
    fclose(file);
    *size = (size_t)length;
    return image;
}

/* Rewrites only the bytes from first to last, so a failed write cannot cut the file short. */
static int writeRange(const char* path, const unsigned char* image, size_t first, size_t last) {
    FILE* file = fopen(path, "r+b");
    if (!file) return 0;
    int written = fseek(file, (long)first, SEEK_SET) == 0 && fwrite(image + first, 1, last - first, file) == last - first;
    return fclose(file) == 0 && written;
}

/* Marks the image in memory; returns NULL or why it is no PE image. */
static const char* mark(unsigned char* image, size_t size, size_t* characteristicsAt, size_t* checksumAt) {
    if (size < NEW_HEADER_POINTER + 4 || image[0] != 'M' || image[1] != 'Z') return "not a PE image: no MZ header";
    uint32_t newHeader = read32(image + NEW_HEADER_POINTER);
    size_t fileHeader = (size_t)newHeader + SIGNATURE_SIZE;
    if (newHeader >= size || size - newHeader < SIGNATURE_SIZE + FILE_HEADER_SIZE)
        return "not a PE image: its new header lies outside the file";
    if (memcmp(image + newHeader, "PE\0\0", SIGNATURE_SIZE) != 0) return "not a PE image: no PE signature";
    size_t optionalHeader = fileHeader + FILE_HEADER_SIZE;
    unsigned optionalSize = read16(image + fileHeader + OPTIONAL_HEADER_SIZE_FIELD);
    if (optionalSize < CHECKSUM + 4 || size - optionalHeader < CHECKSUM + 4)
        return "not a PE image: its optional header is too short";
    unsigned magic = read16(image + optionalHeader);
    if (magic != PE32_MAGIC && magic != PE32_PLUS_MAGIC) return "not a PE image: unknown optional header";

    *characteristicsAt = fileHeader + CHARACTERISTICS;
    *checksumAt = optionalHeader + CHECKSUM;
    write16(image + *characteristicsAt, read16(image + *characteristicsAt) | RUN_FROM_SWAP);
    if (read32(image + *checksumAt) != 0) {
        write32(image + *checksumAt, 0);
        write32(image + *checksumAt, imageChecksum(image, size));
    }
    return NULL;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: MarkRunFromSwap <image>\n", stderr);
        return 2;
    }
    const char* path = argv[1];
    size_t size = 0;
    unsigned char* image = readWhole(path, &size);
    if (!image) return fail(path, "cannot be read");
    size_t characteristicsAt = 0, checksumAt = 0;
    const char* problem = mark(image, size, &characteristicsAt, &checksumAt);
    int status = problem ? fail(path, problem)
                 : writeRange(path, image, characteristicsAt, checksumAt + 4) ? 0
                                                                              : fail(path, "cannot be written");
    free(image);
    return status;
}
